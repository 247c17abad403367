#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "watersort/bottle.h"

namespace watersort {

enum class LevelsCategories { Easy = 0, Normal = 1, Hard = 2 };

// "Easy", "Normal", "Hard": shown to the player and used as unlock-key suffixes.
[[nodiscard]] std::string_view CategoryName(LevelsCategories category) noexcept;
// The category of a stored name; anything but "Normal" or "Hard" reads as Easy.
[[nodiscard]] LevelsCategories CategoryFromName(std::string_view name) noexcept;

struct Level {
    std::string level_name;
    // Bottles to complete to win: the number of colours. Also picks the colour source.
    int Numberofbottles_FilledToWin = 0;
    std::vector<Bottle> numberOfBottlesOnlevel;
};

// The level data asset: level k of a category is element k - 1.
struct GameLevelSettings {
    std::vector<Level> Easy_levels;
    std::vector<Level> normale_levels;
    std::vector<Level> hard_levels;

    [[nodiscard]] const std::vector<Level>& levelsOf(LevelsCategories category) const noexcept;
    [[nodiscard]] std::vector<Level>& levelsOf(LevelsCategories category) noexcept;
};

// Where a level's bottles take their colours from, chosen by Numberofbottles_FilledToWin.
enum class ColourSource {
    LevelData,    // the level's own colours
    TemplateSet,  // the bottle template's 3-, 5- or 6-colour set (first bottles only)
    RandomDeal,   // four colours drawn at random, each bottle a shuffle of the four
};
[[nodiscard]] ColourSource ColourSourceFor(int numberOfBottlesFilledToWin) noexcept;

// Bottle slots on the board, and the extra empty bottles a player may add to a level; a level
// itself holds at most kBottleSlots - kMaxExtraBottles bottles.
inline constexpr int kBottleSlots = 16;
inline constexpr int kMaxExtraBottles = 2;
inline constexpr int kMaxLevelBottles = kBottleSlots - kMaxExtraBottles;

inline constexpr LevelsCategories kAllCategories[] = {
    LevelsCategories::Easy, LevelsCategories::Normal, LevelsCategories::Hard};

}  // namespace watersort
