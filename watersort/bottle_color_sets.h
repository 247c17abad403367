#pragma once

#include <vector>

#include "platform/core/color.h"
#include "watersort/bottle.h"

namespace watersort {

// Authored colour sets of the bottle template: per bottle index, the four layers used by
// 3-, 5- and 6-colour levels. Plain data.
struct BottleColors {
    LayerColors bottleColors3{};
    LayerColors bottleColors5{};
    LayerColors bottleColors6{};
};

struct NumberOfBottlesInLevel {
    std::vector<BottleColors> bottles;
};

struct BottleColorController {
    std::vector<NumberOfBottlesInLevel> sets;
};

// Twelve bright, well separated liquid colours used by the level data.
[[nodiscard]] const std::vector<platform::Color>& LevelPalette();

// The random palette's defaults: red, green, blue, yellow, magenta, cyan.
[[nodiscard]] std::vector<platform::Color> DefaultRandomColors();

// The template's sets: one entry, six bottles (index 0..5).
[[nodiscard]] const BottleColorController& TemplateColorSets();

}  // namespace watersort
