#pragma once

#include <string>
#include <string_view>

#include "parkingorder/board/level_file.h"

namespace parkingorder {

// Persisted keys: the current level (0-based) and the accumulated score.
inline constexpr std::string_view kLevelKey = "level";
inline constexpr std::string_view kScoreKey = "score";

// The move count the step text shows against.
inline constexpr int kMoveTarget = 50;

// Score after leaving a level with countStep moves: 500 for the level, 10 off per move.
[[nodiscard]] constexpr int ScoreAfterLevel(int score, int countStep) noexcept {
    return score - 10 * countStep + 500;
}

// Resource path of a level file: "Data" + level.
[[nodiscard]] std::string LevelResourcePath(int level);

// The level after `level`: the next one while its file exists, else level 0 again (the score
// is kept), so that finishing the last level starts the set over.
[[nodiscard]] int LevelAfter(int level);

// Reads and checks the level's file; the error names the resource ("Data7: ...").
[[nodiscard]] LevelReadResult LoadLevelResource(int level);

}  // namespace parkingorder
