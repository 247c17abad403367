#include "tools/kill_during_save/kill_during_save.h"

#include <gtest/gtest.h>

#include "platform/core/persistent_data.h"
#include "tests/platform/core/temp_folder.h"

namespace kill_during_save {
namespace {

// A short run of the tool's check (the tool itself does 300 and more): every kill, whether in
// start-up, loading or a save, leaves the last acknowledged save readable and no temporary file
// after the next start.
TEST(KillDuringSaveTest, NothingAcknowledgedIsLostAndNoTemporaryRemains) {
    platform::testing::TempFolder folder;
    Options options;
    options.folder = folder.path();
    options.kills = 25;
    options.seed = 7;
    options.maxLifeMicroseconds = 100000;
    const Report report = KillWritersAndCheck(options);
    platform::PersistentData::ResetFolderForTesting();
    EXPECT_EQ(report.kills, 25);
    EXPECT_GT(report.acknowledgedSaves, 0);
    EXPECT_EQ(report.losses, 0);
    EXPECT_EQ(report.staleTemporariesRemaining, 0);
    EXPECT_TRUE(report.problems.empty()) << Summary(report);
}

}  // namespace
}  // namespace kill_during_save
