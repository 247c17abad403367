#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "watersort/level_settings.h"
#include "watersort/pour_puzzle.h"
#include "watersort/pour_solver.h"

namespace watersort::levels {

// A run of consecutive levels of one shape.
struct LevelBand {
    int colours = 0;
    int empties = 2;
    int count = 0;
};

struct CategoryPlan {
    LevelsCategories category = LevelsCategories::Easy;
    std::vector<LevelBand> bands;
    // Candidates dealt per level kept; the hardest are kept when above 1.
    double candidatesPerLevel = 1.0;
};

// The shipped plan: 200 levels per category, colours and bottles rising band by band.
[[nodiscard]] const std::vector<CategoryPlan>& ShippedPlan();

// A deal of `colours` colours, four layers each, over `colours` full bottles plus `empties`
// empty ones, with no bottle already complete.
[[nodiscard]] Puzzle DealPuzzle(int colours, int empties, uint64_t& rngState);

// The level that the game shows for a board, in the palette's colours.
[[nodiscard]] Level LevelFromPuzzle(const Puzzle& puzzle, int number);

// Every category of the plan. Within a band, levels are sorted by solution length. `progress`
// gets one line per category band.
[[nodiscard]] GameLevelSettings GenerateLevels(
    const std::vector<CategoryPlan>& plan, uint64_t seed, const SolverLimits& limits,
    const std::function<void(const std::string&)>& progress);

}  // namespace watersort::levels
