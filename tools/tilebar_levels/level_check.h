#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tilematch/tilebar/model/bar_board.h"
#include "tilematch/tilebar/model/bar_level.h"

// The check of the tile-bar variant's templates: counts, then shuffled deals played by the
// strong player.
namespace tilebar_levels {

// The least share of deals a level must win.
inline constexpr double kWinShareFloor = 0.8;

struct LevelReport {
    int number = 0;
    std::string problem;  // refused or faulty counts; empty when the counts hold
    int deals = 0;
    int won = 0;
    [[nodiscard]] double WonShare() const { return deals == 0 ? 0.0 : double(won) / deals; }
    [[nodiscard]] bool Passes() const { return problem.empty() && WonShare() >= kWinShareFloor; }
};

// The deal of one level for a seed: the same shuffle the scene does, from our own generator.
[[nodiscard]] std::vector<int> DealForSeed(const tilematch::tilebar::BarLevel& level,
                                           std::uint64_t seed);
// Reads <data>/TileBar/Level/Level<n>.json, checks its counts and plays `deals` deals.
[[nodiscard]] LevelReport CheckLevel(const std::filesystem::path& data, int number, int deals);

}  // namespace tilebar_levels
