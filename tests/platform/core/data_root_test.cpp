/*
 * Checks the order in which FindDataRoot picks a data folder: the installed place beside the
 * program, then the environment's folder, then the source tree. The fixture lays out these places
 * in a temporary folder, and the table test rebuilds them for each case before it searches. The
 * remaining tests cover how InstalledDataRoot derives its path and what RunningExecutable reports.
 */
#include "platform/core/data_root.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/text_file.h"
#include "tests/platform/core/temp_folder.h"

namespace platform {
namespace {

// A program installed at <folder>/prefix/bin/compendium, a folder named by the environment and
// a source tree, each present or not.
class DataRootTest : public ::testing::Test {
  protected:
    void MakeFolder(const std::filesystem::path& path) {
        std::filesystem::create_directories(path);
    }

    // Has to stay the first member, because the paths below are built from it and members are
    // initialised in declaration order.
    testing::TempFolder folder_;
    const std::filesystem::path program_ = folder_ / "prefix/bin/compendium";
    const std::filesystem::path installed_ = folder_ / "prefix/share/compendium";
    const std::filesystem::path environment_ = folder_ / "environment";
    const std::filesystem::path source_ = folder_ / "source/data";
};

TEST_F(DataRootTest, TriesTheInstalledPlaceThenTheEnvironmentThenTheSourceTree) {
    // The order matters: the values serve as indexes into the expected paths in the loop below.
    enum class Found { Installed, Environment, Source, Nothing };
    struct Case {
        const char* name;
        bool installedExists;
        const char* environment;  // nullptr: unset; "env": the environment folder
        bool sourceExists;
        bool sourceLeftOut;
        Found expected;
    };
    const Case cases[] = {
        {"all three", true, "env", true, false, Found::Installed},
        {"installed only, source left out", true, nullptr, false, true, Found::Installed},
        {"not installed", false, "env", true, false, Found::Environment},
        {"environment missing on disk is still taken", false, "env", false, false,
         Found::Environment},
        {"environment unset", false, nullptr, true, false, Found::Source},
        {"environment empty", false, "", true, false, Found::Source},
        {"source tree gone", false, nullptr, false, false, Found::Nothing},
        {"source tree left out", false, nullptr, true, true, Found::Nothing},
    };
    for (const Case& c : cases) {
        // Clears what the previous case made. The environment folder is never created in this
        // test, so the cases that expect it show that the search takes it without looking on disk.
        std::filesystem::remove_all(folder_.path() / "prefix");
        std::filesystem::remove_all(folder_.path() / "source");
        MakeFolder(program_.parent_path());
        if (c.installedExists) {
            MakeFolder(installed_);
        }
        if (c.sourceExists) {
            MakeFolder(source_);
        }
        // Leaving the source tree out means passing an empty path, even where the folder exists on
        // disk.
        DataRootSearch search{program_, std::nullopt, c.sourceLeftOut ? "" : source_};
        if (c.environment != nullptr) {
            // An empty string still sets the optional, to an empty path. That differs from leaving
            // it unset, yet both must fall through to the source tree.
            search.environment = std::string(c.environment) == "env" ? environment_ : "";
        }
        // Must list the paths in the order of Found: Found::Source is 2 and picks source_,
        // Found::Nothing is 3 and picks the empty optional.
        const std::optional<std::filesystem::path> expected[] = {installed_, environment_, source_,
                                                                 std::nullopt};
        EXPECT_EQ(FindDataRoot(search), expected[static_cast<int>(c.expected)]) << c.name;
    }
}

TEST_F(DataRootTest, AFileOrAnUnknownProgramIsNoInstalledPlace) {
    MakeFolder(source_);
    // Only the parent is made, so that a plain file can take the name where the installed folder
    // would be.
    MakeFolder(installed_.parent_path());
    ASSERT_TRUE(WriteTextFileAtomic(installed_, "not a folder"));
    EXPECT_EQ(FindDataRoot({program_, std::nullopt, source_}), source_);
    // An empty program path stands for an unknown program: it yields no installed place, and the
    // search moves on.
    EXPECT_EQ(FindDataRoot({"", std::nullopt, source_}), source_);
    EXPECT_EQ(InstalledDataRoot(""), std::filesystem::path());
}

// The result comes from the path alone, as neither program needs to exist: bin is replaced by
// share next to it.
TEST(DataRoot, TheInstalledPlaceIsTheShareFolderBesideBin) {
    EXPECT_EQ(InstalledDataRoot("/opt/puzzles/bin/compendium"),
              std::filesystem::path("/opt/puzzles/share/compendium"));
    EXPECT_EQ(InstalledDataRoot("/usr/bin/compendium"),
              std::filesystem::path("/usr/share/compendium"));
}

TEST(DataRoot, TheRunningProgramIsThisTestFile) {
    const std::filesystem::path self = RunningExecutable();
    EXPECT_TRUE(self.is_absolute()) << self;
    EXPECT_TRUE(std::filesystem::is_regular_file(self)) << self;
    // Tied to the name of the test binary, so renaming that build target means changing this
    // string too.
    EXPECT_EQ(self.filename(), "test_platform_core");
}

}  // namespace
}  // namespace platform
