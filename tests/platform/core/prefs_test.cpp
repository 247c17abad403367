/*
 * Checks that Prefs opens prefs.sqlite in the persistent folder on first use, and that switching
 * to another file saves the one before. Prefs is one store shared by the process, so a test closes
 * it before reading the result through a separate KeyValueStore.
 */
#include <gtest/gtest.h>

#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "tests/platform/core/temp_folder.h"

namespace platform {
namespace {

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { PersistentData::SetFolder(folder_.path()); }
    // The store is closed while its folder still exists; folder_ is removed only when the fixture
    // is destroyed, after TearDown.
    void TearDown() override {
        Prefs::Close();
        PersistentData::ResetFolderForTesting();
    }

    testing::TempFolder folder_;
};

TEST_F(PrefsTest, FirstUseOpensPrefsFileInThePersistentFolder) {
    Prefs::Close();
    Prefs::SetInt("music", 1);
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::Store().file(), folder_ / "prefs.sqlite");
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(KeyValueStore(folder_ / "prefs.sqlite").GetInt("music"), 1);
}

TEST_F(PrefsTest, OpenSwitchesFilesAndSavesTheOldOne) {
    Prefs::Open(folder_ / "first.sqlite");
    Prefs::SetString("player", "first");
    Prefs::SetFloat("volume", 0.25f);
    Prefs::Open(folder_ / "second.sqlite");
    EXPECT_FALSE(Prefs::HasKey("player"));
    Prefs::SetString("player", "second");

    Prefs::Open(folder_ / "first.sqlite");
    EXPECT_EQ(Prefs::GetString("player"), "first");
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
    Prefs::DeleteKey("volume");
    EXPECT_TRUE(Prefs::Save());
    // Read through a second store while the first is still open, so the deletion must have reached
    // the file.
    EXPECT_FALSE(KeyValueStore(folder_ / "first.sqlite").HasKey("volume"));

    Prefs::Open(folder_ / "second.sqlite");
    EXPECT_EQ(Prefs::GetString("player"), "second");
    Prefs::DeleteAll();
    Prefs::Close();
    EXPECT_FALSE(KeyValueStore(folder_ / "second.sqlite").HasKey("player"));
}

}  // namespace
}  // namespace platform
