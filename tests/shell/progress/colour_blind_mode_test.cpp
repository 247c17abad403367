#include "shell/progress/colour_blind_mode.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/key_value_store.h"

namespace {

// The switch outlives the run: a store opened again on the same file reads it back, and its
// key is our own.
TEST(ColourBlindModeTest, TheSwitchIsReadBackFromTheSamePreferencesFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("colour_blind_mode_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::Prefs::Open(folder / "prefs.sqlite");
    platform::Prefs::DeleteAll();
    EXPECT_FALSE(ColourBlindMode::IsOn());
    ColourBlindMode::Set(true);
    platform::Prefs::Close();

    platform::Prefs::Open(folder / "prefs.sqlite");
    EXPECT_TRUE(ColourBlindMode::IsOn());
    EXPECT_EQ(platform::Prefs::GetInt("ColourBlindMode", 0), 1);
    ColourBlindMode::Set(false);
    platform::Prefs::Close();
    platform::Prefs::Open(folder / "prefs.sqlite");
    EXPECT_FALSE(ColourBlindMode::IsOn());
    platform::Prefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
