#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "watersort/level_settings.h"
#include "watersort/pour_puzzle.h"
#include "watersort/pour_solver.h"

namespace watersort::levels {

// What the checker found about one level.
struct LevelReport {
    LevelsCategories category = LevelsCategories::Easy;
    int number = 0;  // 1-based, as the player counts
    int colours = 0;
    int bottles = 0;
    ColourSource source = ColourSource::LevelData;
    SolveOutcome outcome = SolveOutcome::Unknown;
    int moves = 0;
    size_t nodes = 0;
    std::vector<std::string> problems;
};

// The four-colour random deal, every ordering of the four colours in every bottle.
struct DealReport {
    int fullBottles = 0;
    int emptyBottles = 0;
    size_t boards = 0;      // distinct boards up to bottle order
    size_t unsolvable = 0;  // of those
    int fewestMoves = 0;    // shortest and longest optimal solutions among them
    int mostMoves = 0;
    size_t sampledDraws = 0;     // levels dealt by the game's own draw routine
    size_t sampledUnsolved = 0;  // of those
};

struct CheckOptions {
    SolverLimits limits;
    int sampledDraws = 10'000;
    uint64_t seed = 20240601;
};

struct CheckReport {
    std::vector<LevelReport> levels;
    std::vector<DealReport> deals;
    std::vector<std::string> problems;  // every problem, levels' included
    [[nodiscard]] bool ok() const noexcept { return problems.empty(); }
};

// The board the game sets up for a level: its own colours, the template set, or (for the
// random deal) the level's own colours as a sample.
[[nodiscard]] std::optional<Puzzle> PlayedPuzzle(const Level& level, std::string* problem);

// The template's set for 3, 5 or 6 colours plus `empties` empty bottles.
[[nodiscard]] Puzzle TemplatePuzzle(int colours, int empties);

// Checks every possible four-colour deal over `empties` empty bottles, and `sampledDraws`
// levels dealt the way the game deals them.
[[nodiscard]] DealReport CheckRandomDeals(int empties, const CheckOptions& options);

// Structure (colour counts, layer counts, bottle limits, names), solvability, and rising
// difficulty within each category: colours and bottles never fall, and within equal colours
// and bottles the solution length never falls.
[[nodiscard]] CheckReport CheckSettings(const GameLevelSettings& settings,
                                        const CheckOptions& options);

[[nodiscard]] std::string FormatLevelReport(const LevelReport& report);
[[nodiscard]] std::string FormatDealReport(const DealReport& report);

}  // namespace watersort::levels
