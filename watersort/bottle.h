#pragma once

#include <array>
#include <string>

#include "platform/core/color.h"

namespace watersort {

// A bottle holds at most this many layers.
inline constexpr int kBottleCapacity = 4;

// Layer colours, index 0 = bottom. Entries at and above the layer count are stale.
using LayerColors = std::array<platform::Color, kBottleCapacity>;

// The plain layer record of one bottle, used by level data and undo snapshots.
struct Bottle {
    std::string Bottlename;
    LayerColors bottleColors{};
    int numberOfColorsInBottle = 0;
};

}  // namespace watersort
