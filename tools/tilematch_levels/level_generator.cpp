#include "tools/tilematch_levels/level_generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "tools/tilematch_levels/level_checker.h"

namespace tilematch::levels {

namespace {

// The largest grid of a floor: x -3..3, y -4..3 (offset floors one column and row less).
constexpr int kHalfWidth = 3;
constexpr int kRowLow = -4;
constexpr int kRowHigh = 3;

double Smooth(int level, double exponent) {
    return std::pow((std::min(level, 1000) - 1) / 999.0, exponent);
}

// A cell and its mirror image across the board's vertical centre line.
struct CellPair {
    TileCell a;
    TileCell b;
    bool single = false;  // on the centre line
    double score = 0.0;
};

// How much a pattern wants the cell at world position (wx, wy), around 0..1.
double PatternScore(int pattern, double wx, double wy, double shrink) {
    const double ax = std::abs(wx) / shrink;
    const double ay = std::abs(wy + 0.5) / shrink;
    switch (pattern) {
        case 0:  // a block
            return 1.0 - 0.08 * (ax + ay);
        case 1:  // a diamond
            return 1.0 - 0.22 * (ax + ay);
        case 2:  // a ring
            return 1.0 - 0.3 * std::abs(std::hypot(ax, ay) - 2.4);
        case 3:  // columns
            return (static_cast<int>(std::round(ax)) % 2 == 0 ? 1.0 : 0.35) - 0.05 * ay;
        case 4:  // rows
            return (static_cast<int>(std::round(ay)) % 2 == 0 ? 1.0 : 0.3) - 0.05 * ax;
        case 5:  // a cross
            return 1.0 - 0.3 * std::min(ax, ay);
        default:  // corners
            return 0.4 + 0.1 * (ax + ay);
    }
}

std::vector<CellPair> CandidatePairs(bool offsetFloor, int shrinkCells) {
    std::vector<CellPair> pairs;
    const int xLow = -kHalfWidth + shrinkCells;
    const int yLow = kRowLow + shrinkCells;
    const int yHigh = kRowHigh - shrinkCells - (offsetFloor ? 1 : 0);
    for (int y = yLow; y <= yHigh; ++y) {
        if (offsetFloor) {
            // World x = x + 0.5; mirror of x is -x - 1.
            for (int x = xLow; x <= -1; ++x) {
                pairs.push_back({{x, y}, {-x - 1, y}, false, 0.0});
            }
        } else {
            for (int x = xLow; x <= 0; ++x) {
                pairs.push_back({{x, y}, {-x, y}, x == 0, 0.0});
            }
        }
    }
    return pairs;
}

// Picks about `want` cells of a floor by pattern score, in mirrored pairs.
std::vector<TileCell> FloorCells(int want, bool offsetFloor, int shrinkCells, int pattern,
                                 DealRandom& random) {
    std::vector<CellPair> pairs = CandidatePairs(offsetFloor, shrinkCells);
    const double offset = offsetFloor ? 0.5 : 0.0;
    for (CellPair& p : pairs) {
        p.score = PatternScore(pattern, p.a.x + offset, p.a.y + offset, 1.0) +
                  0.15 * random.Below(1000) / 1000.0;
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const CellPair& l, const CellPair& r) { return l.score > r.score; });
    std::vector<TileCell> cells;
    for (const CellPair& p : pairs) {
        if (static_cast<int>(cells.size()) >= want) {
            break;
        }
        cells.push_back(p.a);
        if (!p.single) {
            cells.push_back(p.b);
        }
    }
    return cells;
}

// Removes cells (centre ones first, from the top floor down) until the count is a multiple of 3.
void FixCount(std::vector<FloorLayout>& floors) {
    std::size_t total = 0;
    for (const FloorLayout& f : floors) {
        total += f.cells.size();
    }
    for (auto floor = floors.rbegin(); floor != floors.rend() && total % 3 != 0; ++floor) {
        auto& cells = floor->cells;
        for (auto it = cells.begin(); it != cells.end() && total % 3 != 0;) {
            if (floor->offset.x == 0.0f && it->x == 0 && cells.size() > 1) {
                it = cells.erase(it);
                --total;
            } else {
                ++it;
            }
        }
    }
    // Still off (no centre cells): drop whole mirrored pairs from the top floor.
    while (total % 3 != 0 && !floors.back().cells.empty()) {
        floors.back().cells.pop_back();
        --total;
    }
}

void FreeTutorialCells(FloorLayout& floor) {
    std::erase_if(floor.cells, [](TileCell c) { return c.y == 0 && c.x >= -2 && c.x <= 2; });
}

}  // namespace

LevelPlan PlanFor(int level, int easing) {
    LevelPlan plan;
    plan.floors = 2 + static_cast<int>(std::lround(5.0 * Smooth(level, 0.6)));
    plan.kinds = 3 + static_cast<int>(std::lround(17.0 * Smooth(level, 0.55)));
    plan.tiles = 18 + static_cast<int>(std::lround(132.0 * Smooth(level, 0.6)));
    if (level <= 3) {
        plan.kinds = 3;
    }
    plan.kinds -= easing;
    if (plan.kinds < 3) {
        plan.tiles = std::max(12, plan.tiles - 6 * (3 - plan.kinds));
        plan.kinds = 3;
    }
    return plan;
}

LevelTemplate GenerateTemplate(int level, const LevelPlan& plan, std::uint64_t seed) {
    DealRandom random(seed * 7919u + static_cast<std::uint64_t>(level));
    LevelTemplate result;
    // Kinds: a random choice of `plan.kinds` item numbers.
    std::vector<int> all(20);
    std::iota(all.begin(), all.end(), 1);
    for (int k = 0; k < plan.kinds; ++k) {
        const int pick = k + random.Below(20 - k);
        std::swap(all[static_cast<std::size_t>(k)], all[static_cast<std::size_t>(pick)]);
        result.listItemDataOnMaps.push_back(all[static_cast<std::size_t>(k)]);
    }
    // Positions spread over the floors, lower floors holding more.
    double weights = 0.0;
    for (int f = 0; f < plan.floors; ++f) {
        weights += plan.floors - 0.55 * f;
    }
    const int basePattern = random.Below(7);
    for (int f = 0; f < plan.floors; ++f) {
        FloorLayout floor;
        const bool offsetFloor = f % 2 == 1;
        floor.offset = offsetFloor ? glm::vec2(0.5f, 0.5f) : glm::vec2(0.0f, 0.0f);
        const int want =
            static_cast<int>(std::lround(plan.tiles * (plan.floors - 0.55 * f) / weights));
        const int shrink = std::min(2, f / 2);
        const int pattern = (basePattern + (f % 3 == 2 ? 3 : 0)) % 7;
        floor.cells = FloorCells(std::max(2, want), offsetFloor, shrink, pattern, random);
        if (level == 1 && f == 1) {
            FreeTutorialCells(floor);
        }
        result.floors.push_back(std::move(floor));
    }
    FixCount(result.floors);
    return result;
}

}  // namespace tilematch::levels
