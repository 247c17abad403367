/*
 * Checks how the persistent folder is found, created and tidied. It can come from the environment
 * or from an explicit SetFolder, and both routes are tried here. The chosen folder is state shared
 * by the whole process, so the fixture resets it before and after a test, and a test that changes
 * the environment resets it again before asking for Folder(). ScopedEnvironment puts the changed
 * variables back when its scope ends.
 */
#include "platform/core/persistent_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "tests/platform/core/temp_folder.h"

namespace platform {
namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) {
            // Copied into a string because the setenv or unsetenv below may invalidate the storage
            // getenv points to.
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Kept as a bare pointer, so the name must outlive this object; the tests pass literals.
    const char* name_;
    // Empty means the variable was not set at all, which is restored with unsetenv rather than as
    // an empty value.
    std::optional<std::string> old_;
};

class PersistentDataTest : public ::testing::Test {
  protected:
    void SetUp() override { PersistentData::ResetFolderForTesting(); }
    void TearDown() override { PersistentData::ResetFolderForTesting(); }

    testing::TempFolder temp_;
};

TEST_F(PersistentDataTest, DefaultFolderFollowsTheEnvironment) {
    const std::string dataHome = (temp_ / "xdg").string();
    const std::string home = (temp_ / "home").string();
    struct Case {
        const char* xdgDataHome;
        std::filesystem::path expected;
    };
    // An absolute XDG_DATA_HOME wins; unset, empty and relative values fall back to .local/share
    // under HOME.
    const Case cases[] = {
        {dataHome.c_str(), temp_ / "xdg" / "compendium"},
        {nullptr, temp_ / "home" / ".local" / "share" / "compendium"},
        {"", temp_ / "home" / ".local" / "share" / "compendium"},
        {"relative/ignored", temp_ / "home" / ".local" / "share" / "compendium"},
    };
    ScopedEnvironment homeVariable("HOME", home.c_str());
    for (const Case& c : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        // Makes Folder() look at this case's environment instead of reusing the folder of the case
        // before.
        PersistentData::ResetFolderForTesting();
        EXPECT_EQ(PersistentData::Folder(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST_F(PersistentDataTest, SetFolderCreatesItAndPathOfPointsInside) {
    const auto folder = temp_ / "a" / "b";
    PersistentData::SetFolder(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(PersistentData::Folder(), folder);
    EXPECT_EQ(PersistentData::PathOf("prefs.sqlite"), folder / "prefs.sqlite");
}

// The next start after a save killed midway leaves no temporary behind, however the folder is
// found. Pid 2^22 + 1 lies above any pid Linux hands out, so no process has it.
TEST_F(PersistentDataTest, TheFirstUseClearsTemporariesOfInterruptedSaves) {
    const auto stale = [](const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        const auto file = folder / "SavedGame.json.tmp-4194305-7";
        std::ofstream(file) << "{\"Coins\": 1";
        return file;
    };
    const auto byOption = stale(temp_ / "chosen");
    LogCapture capture;
    PersistentData::SetFolder(temp_ / "chosen");
    EXPECT_FALSE(std::filesystem::exists(byOption));
    EXPECT_TRUE(capture.Contains("removed 1 temporary files of interrupted saves"));

    const auto byDefault = stale(temp_ / "xdg" / "compendium");
    // The temporary path dies after this statement, which is fine: setenv copies the value and
    // only the name pointer is kept.
    ScopedEnvironment xdg("XDG_DATA_HOME", (temp_ / "xdg").c_str());
    // Forgets the folder given to SetFolder above, so the next call has to take the default route.
    PersistentData::ResetFolderForTesting();
    EXPECT_EQ(PersistentData::Folder(), temp_ / "xdg" / "compendium");
    EXPECT_FALSE(std::filesystem::exists(byDefault));
}

}  // namespace
}  // namespace platform
