/*
 * Maps categories to names and level lists, and a level's win count to its colour source. Easy is
 * the fallback throughout, so an unknown name or enum value still gives a usable result.
 */
#include "watersort/level_settings.h"

namespace watersort {

std::string_view CategoryName(LevelsCategories category) noexcept {
    switch (category) {
        case LevelsCategories::Normal:
            return "Normal";
        case LevelsCategories::Hard:
            return "Hard";
        case LevelsCategories::Easy:
            // Leaves the switch for the shared return, which also catches values outside the enum.
            break;
    }
    return "Easy";
}

LevelsCategories CategoryFromName(std::string_view name) noexcept {
    if (name == "Normal") {
        return LevelsCategories::Normal;
    }
    if (name == "Hard") {
        return LevelsCategories::Hard;
    }
    return LevelsCategories::Easy;
}

ColourSource ColourSourceFor(int numberOfBottlesFilledToWin) noexcept {
    switch (numberOfBottlesFilledToWin) {
        case 3:
        case 5:
        case 6:
            return ColourSource::TemplateSet;
        case 4:
            return ColourSource::RandomDeal;
        // Any other count, zero included, uses the colours stored with the level.
        default:
            return ColourSource::LevelData;
    }
}

const std::vector<Level>& GameLevelSettings::levelsOf(LevelsCategories category) const noexcept {
    switch (category) {
        case LevelsCategories::Normal:
            return normale_levels;
        case LevelsCategories::Hard:
            return hard_levels;
        case LevelsCategories::Easy:
            break;
    }
    return Easy_levels;
}

std::vector<Level>& GameLevelSettings::levelsOf(LevelsCategories category) noexcept {
    // The const reference selects the const overload; without it this function would call itself
    // forever. Casting const away is valid because this object is not const here.
    const auto& self = *this;
    return const_cast<std::vector<Level>&>(self.levelsOf(category));
}

}  // namespace watersort
