/*
 * Checks how a resource name becomes a file under the data root, and how that root is chosen when
 * none was set. The fixture builds a small root inside a temporary folder and sets it explicitly;
 * the last two tests drop it again to reach the environment and source tree fallbacks. LogCapture
 * is used to tell quiet misses from reported ones.
 */
#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/data_root.h"
#include "platform/core/log.h"
#include "platform/core/text_file.h"
#include "tests/platform/core/temp_folder.h"

namespace platform {
namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "DM_Level");
        // Data0 exists in three forms with different content, so the text that comes back shows
        // which candidate was tried first.
        Write("Data0.json", "json");
        Write("Data0.txt", "txt");
        Write("Data0", "bare");
        Write("Notes.txt", "txt only");
        Write("DM_Level/Level12", "level twelve");
        Write("secret.json", "outside the root");
        Resources::SetRoot(root_);
    }
    void TearDown() override { Resources::ResetRootForTesting(); }

    void Write(const std::string& name, std::string_view content) {
        // The secret is placed beside the root, where ../secret would reach it if leaving the root
        // were allowed.
        const auto base = name == "secret.json" ? folder_.path() : root_;
        ASSERT_TRUE(WriteTextFileAtomic(base / name, content));
    }

    testing::TempFolder folder_;
    // Must be declared after folder_, since members are initialised in declaration order and this
    // one uses it.
    const std::filesystem::path root_ = folder_ / "data";
};

TEST_F(ResourcesTest, LoadsTheFirstCandidateThatExists) {
    struct Case {
        const char* path;
        std::optional<std::string> expected;
    };
    // Data0 finds the .json form ahead of .txt and the bare name. A full file name also works,
    // while a folder such as DM_Level counts as missing.
    const Case cases[] = {
        {"Data0", "json"},         {"Notes", "txt only"},     {"DM_Level/Level12", "level twelve"},
        {"Notes.txt", "txt only"}, {"Missing", std::nullopt}, {"DM_Level", std::nullopt},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_EQ(Resources::LoadText(c.path), c.expected) << c.path;
        EXPECT_EQ(Resources::Exists(c.path), c.expected.has_value()) << c.path;
        // A missing resource is an ordinary answer, so nothing is logged for it.
        EXPECT_TRUE(capture.lines().empty()) << c.path;
    }
}

TEST_F(ResourcesTest, RejectsPathsLeavingTheRoot) {
    // Given without its extension, so adding .json would lead to the real file outside the root.
    const std::string absolute = (folder_ / "secret").string();
    for (const std::string& path : {std::string("../secret"), std::string("DM_Level/../../secret"),
                                    absolute, std::string("/etc/hostname"), std::string("")}) {
        LogCapture capture;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        // Two errors in total, from the LoadText and Exists calls above.
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 2u) << path;
    }
}

TEST_F(ResourcesTest, RootFallsBackToTheEnvironmentThenTheSourceTree) {
    Resources::ResetRootForTesting();
    ::setenv("COMPENDIUM_DATA_DIR", root_.c_str(), 1);
    EXPECT_EQ(Resources::Root(), root_);
    EXPECT_EQ(Resources::LoadText("Notes"), "txt only");
    ::unsetenv("COMPENDIUM_DATA_DIR");
    // No reset comes before this call, so a root taken from the environment must not be remembered
    // once the variable is gone.
    EXPECT_EQ(Resources::Root(), std::filesystem::path(COMPENDIUM_SOURCE_DATA_DIR));
}

TEST_F(ResourcesTest, NoDataFolderIsToldOnceAndFindsNothing) {
    Resources::ResetRootForTesting();
    ::unsetenv("COMPENDIUM_DATA_DIR");
    ::setenv("COMPENDIUM_NO_SOURCE_DATA", "1", 1);
    LogCapture capture;
    const std::filesystem::path expected = InstalledDataRoot(RunningExecutable());
    EXPECT_EQ(Resources::Root(), expected);
    EXPECT_EQ(Resources::LoadText("Data0"), std::nullopt);
    EXPECT_FALSE(Resources::Exists("Data0"));
    ::unsetenv("COMPENDIUM_NO_SOURCE_DATA");
    EXPECT_EQ(Resources::Root(), std::filesystem::path(COMPENDIUM_SOURCE_DATA_DIR));
    // One warning in all, although Root, LoadText and Exists were each called without a data
    // folder.
    ASSERT_EQ(capture.CountOf(LogLevel::Warning), 1u);
    EXPECT_NE(capture.lines()[0].text.find(expected.string()), std::string::npos);
}

}  // namespace
}  // namespace platform
