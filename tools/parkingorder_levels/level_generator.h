#pragma once

#include <vector>

#include "parkingorder/board/level_file.h"

namespace parkingorder::levels {

struct GeneratedLevel {
    std::vector<LevelZoneEntry> zones;
    int optimalMoves = 0;
};

// The shipped level set, the same on every run: a two-move tutorial on three zones, then
// boards of four to six zones on the hexagon whose optimal move counts rise level by level.
[[nodiscard]] std::vector<GeneratedLevel> GenerateLevels();

}  // namespace parkingorder::levels
