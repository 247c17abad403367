#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tilematch/board/level_template.h"

namespace tilematch::levels {

// Deals per level the check plays.
inline constexpr int kDealsPerLevel = 100;

// What playing one template gave.
struct LevelReport {
    int level = 0;
    int deals = 0;
    int won = 0;
    int tiles = 0;  // positions, the tutorial tiles of level 1 included
    int floors = 0;
    int kinds = 0;
    std::string problem;  // a broken rule, "" when none

    [[nodiscard]] double Share() const noexcept { return deals > 0 ? 100.0 * won / deals : 0.0; }
};

// The least share won (percent) a level must reach: 95 for levels 1-20, then falling in a
// straight line to 40 at level 1000.
[[nodiscard]] double ShareFloor(int level) noexcept;
// The most the mean share of ten levels may fall below the mean of the ten before them.
inline constexpr double kMaxTenLevelDrop = 8.0;

// Checks the rules of a template and plays `deals` random deals of it exactly as the game deals
// them, each with the playing strategy. Deal d of a level always gets the same random draws.
[[nodiscard]] LevelReport PlayLevel(const LevelTemplate& level, int levelNumber, int deals);

// Problems of a whole run: broken rules, shares below their floor, cliffs between runs of ten
// levels (only where all twenty levels were played).
[[nodiscard]] std::vector<std::string> FindProblems(const std::vector<LevelReport>& reports);

[[nodiscard]] std::string FormatReport(const LevelReport& report);

// A fast deterministic generator for deals: splitmix64.
class DealRandom {
  public:
    explicit DealRandom(std::uint64_t seed) : state_(seed) {}
    int Below(int n);

  private:
    std::uint64_t state_;
};

}  // namespace tilematch::levels
