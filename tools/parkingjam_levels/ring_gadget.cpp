#include "tools/parkingjam_levels/ring_gadget.h"

#include <algorithm>
#include <array>

#include "parkingjam/model/templates.h"

namespace parkingjam::levels {

namespace {

// In the ring's own cells: car A up the middle, B across above it, C up at B's right, D across
// under C and at A's right; a cone 0.25 m beyond each closed end, and A's room to back away.
// Car blocks are 4 by 2 cells (a 2.0 x 1.0 car), so facing cars stand 0.3 m apart.
constexpr std::array<CellBlock, 4> kCars{{{0, 0, 2, 4}, {-1, 4, 4, 2}, {3, 3, 2, 4}, {2, 1, 4, 2}}};
constexpr CellBlock kRoom{0, -3, 2, 3};
constexpr CellBlock kBounds{-2, -4, 9, 12};
// Each cone may stand in either of two cells beside each other.
constexpr std::array<CellBlock, 4> kCones{
    {{-2, 4, 1, 1}, {3, 7, 1, 1}, {6, 1, 1, 1}, {0, -4, 1, 1}}};
constexpr std::array<std::pair<int, int>, 4> kConeShift{{{0, 1}, {1, 0}, {0, 1}, {1, 0}}};

struct Turn {
    int quarterTurns;
    bool mirrored;
    int offsetI = 0, offsetJ = 0;

    [[nodiscard]] CellBlock Apply(CellBlock b, bool withOffset = true) const {
        if (mirrored) {
            b = {-b.i - b.across, b.j, b.across, b.deep};
        }
        for (int q = 0; q < quarterTurns; ++q) {
            b = {-b.j - b.deep, b.i, b.deep, b.across};
        }
        return withOffset ? CellBlock{b.i + offsetI, b.j + offsetJ, b.across, b.deep} : b;
    }
};

}  // namespace

bool PlaceRing(CellGrid& grid, const LotGeometry& lot, Rng& rng, LevelData& level) {
    Turn turn{rng.Below(4), rng.Below(2) == 1};
    const CellBlock bounds = turn.Apply(kBounds, false);
    if (bounds.across > grid.across() || bounds.deep > grid.deep()) {
        return false;
    }
    turn.offsetI = rng.Below(grid.across() - bounds.across + 1) - bounds.i;
    turn.offsetJ = rng.Below(grid.deep() - bounds.deep + 1) - bounds.j;
    CellGrid trial = grid;
    LevelData placed = level;
    const int car = VehicleTemplateIndex(VehicleKind::ShortCar);
    for (const CellBlock& local : kCars) {
        const CellBlock b = turn.Apply(local);
        const bool alongX = b.across > b.deep;
        const int facing = (alongX ? 1 : 0) + 2 * rng.Below(2);
        if (!PlaceVehicle(car, facing, b, trial, lot, placed)) {
            return false;
        }
    }
    for (size_t k = 0; k < kCones.size(); ++k) {
        const bool shifted = rng.Below(2) == 1;
        CellBlock local = kCones[k];
        local.i += shifted ? kConeShift[k].first : 0;
        local.j += shifted ? kConeShift[k].second : 0;
        if (!PlaceBarrier(kConeHurdle, false, turn.Apply(local), trial, lot, placed)) {
            return false;
        }
    }
    const CellBlock room = turn.Apply(kRoom);
    if (!trial.Fits(room)) {
        return false;
    }
    trial.Take(room);
    grid = std::move(trial);
    level = std::move(placed);
    return true;
}

}  // namespace parkingjam::levels
