#pragma once

#include <string>
#include <string_view>

#include "watersort/level_settings.h"

// Key-value store keys and scene names of Water Sort.
namespace watersort {

inline constexpr std::string_view kKeySelectedCategory = "selected_category";
inline constexpr std::string_view kKeyCurrentLevelIndex = "current_Level_Index";
inline constexpr std::string_view kKeySelectedBack = "Selected_Back";
inline constexpr std::string_view kKeySelectedTube = "Selected_Tube";
inline constexpr std::string_view kKeyCoins = "game_coins_number";
inline constexpr std::string_view kKeySoundStatus = "sound_status";
inline constexpr std::string_view kKeyGdprStatus = "gdpr_status";
inline constexpr std::string_view kKeyOpenBottleTab = "bottle";
inline constexpr std::string_view kKeyOpenBackgroundTab = "bg";
inline constexpr std::string_view kKeyMusicEnabled = "MusicEnabled";

// "openLevelsFor" + the category name: the highest unlocked level of that category.
[[nodiscard]] inline std::string UnlockKey(LevelsCategories category) {
    return "openLevelsFor" + std::string(CategoryName(category));
}

// Which shop items were bought, kept across restarts: "WaterSort_TubeBought" + index and
// "WaterSort_BackBought" + index, 1 when bought.
[[nodiscard]] inline std::string TubeBoughtKey(int index) {
    return "WaterSort_TubeBought" + std::to_string(index);
}
[[nodiscard]] inline std::string BackBoughtKey(int index) {
    return "WaterSort_BackBought" + std::to_string(index);
}

inline constexpr std::string_view kSceneMenu = "MainMenu_WaterSort";
inline constexpr std::string_view kSceneGame = "Game_WaterSort";
inline constexpr std::string_view kSceneShop = "Shop_WaterSort";
inline constexpr int kMenuBuildIndex = 0;
inline constexpr int kGameBuildIndex = 1;
inline constexpr int kShopBuildIndex = 2;

}  // namespace watersort
