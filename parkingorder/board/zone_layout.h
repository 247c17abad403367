#pragma once

#include <array>

#include "parkingorder/board/level_file.h"

namespace parkingorder {

struct LayoutPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The one authored zone layout, in world units on the board plane (y up). Zones 0..5 stand on
// a hexagon around the origin, zone 0 at the bottom and 1..5 following clockwise, so that
// index distance 1 or 5 is a side, 3 a long diagonal and 2 or 4 a short diagonal (the three
// road templates). Zones 6..9 sit in the corners; a solvable level never reaches them, since
// five colours allow at most five cars besides the one empty zone.
inline constexpr float kHexRadius = 2.4f;
inline constexpr std::array<LayoutPoint, kMaxZones> kZoneLayout{{
    {0.0f, -2.4f},
    {-2.0785f, -1.2f},
    {-2.0785f, 1.2f},
    {0.0f, 2.4f},
    {2.0785f, 1.2f},
    {2.0785f, -1.2f},
    {-2.0785f, -3.6f},
    {2.0785f, -3.6f},
    {-2.0785f, 3.6f},
    {2.0785f, 3.6f},
}};

}  // namespace parkingorder
