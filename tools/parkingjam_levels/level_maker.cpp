/*
 * Turns a level plan into level data together with a shortest solution. For each candidate a
 * random layout is drawn on a cell grid, thinned until it can be won, then searched in full, and
 * the best one proved is kept; the first level has a fixed layout and skips the drawing. One Rng
 * seeded from the plan feeds all candidates in turn, so adding, dropping or reordering a draw
 * changes every layout after it.
 */
#include "tools/parkingjam_levels/level_maker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "parkingjam/model/lot_geometry.h"
#include "parkingjam/model/templates.h"
#include "tools/parkingjam_levels/level_checker.h"
#include "tools/parkingjam_levels/lot_grid.h"
#include "tools/parkingjam_levels/ring_gadget.h"

namespace parkingjam::levels {

namespace {

constexpr int kCandidates = 24;
// The repair search runs again after each vehicle taken out, so its limit is far below that of the
// proof, which runs once per candidate.
constexpr std::size_t kRepairStates = 20'000;
constexpr std::size_t kProofStates = 400'000;

// Which vehicle templates a level draws from: larger vehicles come in as levels go on.
int PickVehicleTemplate(const LevelPlan& plan, Rng& rng) {
    // Challenge levels draw their vehicles as normal level 40 would.
    const int n = plan.challengeNumber ? 40 : plan.index + 1;
    const int roll = rng.Below(100);
    // The share of large vehicles grows from 10 in 100 at level 8 (8 + 8 / 4) to the cap of 20 at
    // level 48. From level 30 the odd rolls among them become buses.
    if (n >= 8 && roll < std::min(8 + n / 4, 20)) {
        return VehicleTemplateIndex(n >= 30 && roll % 2 ? VehicleKind::Bus : VehicleKind::Truck);
    }
    // Vans get what the large vehicles leave of the rolls below 40: 10 to 39 at level 8, and 0 to
    // 39 at levels 5 to 7.
    if (n >= 5 && roll < 40) {
        return VehicleTemplateIndex(VehicleKind::Van);
    }
    return VehicleTemplateIndex(roll % 3 == 0 ? VehicleKind::LongCar : VehicleKind::ShortCar);
}

// Barriers of one kind at random free places; `cells` is the footprint at yaw 0.
void ScatterBarriers(int count, bool moving, CellGrid& grid, const LotGeometry& lot, Rng& rng,
                     LevelData& level) {
    // The limit on tries ends the loop on a crowded grid, so fewer than count barriers may be
    // placed.
    for (int placed = 0, tries = 0; placed < count && tries < 400; ++tries) {
        const int kind = moving ? (rng.Below(2) ? kSpinnerHurdle : kPendulumHurdle)
                                : (rng.Below(3) ? kConeHurdle : kBlockHurdle);
        // The draw stands before the kind test, so a spinner uses up as many random numbers as the
        // other kinds.
        const bool turned = rng.Below(2) == 1 && kind != kSpinnerHurdle;
        // Looked up by the hurdle constant, so those constants must stay within 0 to 3 and match
        // this order.
        const std::array<std::pair<int, int>, 4> cells{{{1, 1}, {2, 1}, {3, 3}, {1, 3}}};
        auto [across, deep] = cells[static_cast<size_t>(kind)];
        if (turned) {
            std::swap(across, deep);
        }
        const CellBlock block{rng.Below(grid.across()), rng.Below(grid.deep()), across, deep};
        placed += PlaceBarrier(kind, turned, block, grid, lot, level) ? 1 : 0;
    }
}

// Pedestrians walk to and fro along the walkway, each on its own line.
void AddPedestrians(const LevelPlan& plan, const LotGeometry& lot, LevelData& level) {
    for (int k = 0; k < plan.pedestrians; ++k) {
        // The first pedestrian walks 0.35 m from the lot's -z edge and a second 0.85 m; the plans
        // ask for at most two.
        const float z = -lot.halfDepth + (k == 0 ? 0.35f : 0.85f);
        const float ends = lot.halfWidth - 0.5f;
        WaypointInfo route;
        route.waypointPOSArr = {{-ends, 0.0f, z}, {0.0f, 0.0f, z}, {ends, 0.0f, z}};
        route.waypointROTArr.assign(route.waypointPOSArr.size(), glm::vec3{0.0f, 90.0f, 0.0f});
        route.waypointsCount = static_cast<int>(route.waypointPOSArr.size());
        // The first starts at the -x end facing +x, the second at the +x end facing -x.
        const bool fromLeft = k == 0;
        level.characterTemplateIndexArr.push_back((plan.index + k) % 2);
        level.characterPOSArr.push_back(fromLeft ? route.waypointPOSArr.front()
                                                 : route.waypointPOSArr.back());
        level.characterROTArr.push_back({0.0f, fromLeft ? 90.0f : 270.0f, 0.0f});
        level.characterWPArr.push_back(std::move(route));
    }
    level.hasCharactersInIt = plan.pedestrians > 0;
}

// The three arrays describe one vehicle per position, so they must lose the same one. Those behind
// it move down by one, which keeps the vehicles that must stay at the front but outdates indexes
// gathered earlier.
void RemoveVehicle(LevelData& level, size_t i) {
    level.vehicleTemplateIndexArr.erase(level.vehicleTemplateIndexArr.begin() +
                                        static_cast<long>(i));
    level.vehiclePOSArr.erase(level.vehiclePOSArr.begin() + static_cast<long>(i));
    level.vehicleROTArr.erase(level.vehicleROTArr.begin() + static_cast<long>(i));
}

}  // namespace

namespace {

LevelData EmptyLevel(const LevelPlan& plan, const LotGeometry& lot) {
    LevelData level;
    level.dataAlreadyStored = true;
    level.gridSize = std::to_string(lot.CellsAcross()) + "x" + std::to_string(lot.CellsDeep());
    level.envPatchIndex = plan.envPatchIndex;
    level.envNum = plan.envNum;
    level.isBossLevel = plan.boss;
    return level;
}

// The first level: three cars in one column, the top one first, and a barrier behind the last, so
// that they leave forwards in array order as the swipe tutorial shows them.
LevelData TutorialLayout(const LevelPlan& plan) {
    const LotGeometry& lot = LotOfPatch(plan.envPatchIndex);
    LevelData level = EmptyLevel(plan, lot);
    CellGrid grid(lot.CellsAcross(), lot.CellsDeep(), kWalkwayRows);
    const int column = lot.CellsAcross() / 2 - 1;
    const int top = lot.CellsDeep() - 1;
    const int carCells = VehicleTemplates()[0].cellsLong;
    for (int k = 0; k < 3; ++k) {
        // Car k begins k + 1 car lengths below the top row, so the first is nearest the +z edge it
        // faces and the others queue behind it.
        PlaceVehicle(0, 0, {column, top - (k + 1) * carCells, 0, 0}, grid, lot, level);
    }
    // The last car begins at row top - 3 * carCells; a block one row deep, two rows lower, leaves
    // one free row between them. The maximum keeps it off the walkway rows.
    const int behind = std::max(kWalkwayRows, top - 3 * carCells - 2);
    PlaceBarrier(kBlockHurdle, false, {column, behind, 2, 1}, grid, lot, level);
    return level;
}

// A layout of the plan; `kept` is how many vehicles come first that must stay: the challenge
// vehicle and the rings' cars.
LevelData RandomLayout(const LevelPlan& plan, Rng& rng, size_t& kept) {
    const LotGeometry& lot = LotOfPatch(plan.envPatchIndex);
    LevelData level = EmptyLevel(plan, lot);
    CellGrid grid(lot.CellsAcross(), lot.CellsDeep(), kWalkwayRows);
    // The order of placing is an order of priority: what comes first meets the emptiest grid, and
    // the still barriers at the end get the cells left over.
    ScatterBarriers(plan.movingBarriers, true, grid, lot, rng, level);
    if (plan.challengeNumber > 0) {
        const int t = VehicleTemplateIndex(ChallengeVehicleKind(plan.challengeNumber));
        for (int tries = 0; tries < 200; ++tries) {
            // Draws the starting cell from the middle half of the grid: with 20 cells across,
            // columns 5 to 14. PlaceVehicle takes the block's size from the template, hence the
            // zeros.
            const CellBlock middle{grid.across() / 4 + rng.Below(grid.across() / 2),
                                   grid.deep() / 4 + rng.Below(grid.deep() / 2), 0, 0};
            if (PlaceVehicle(t, rng.Below(4), middle, grid, lot, level)) {
                break;
            }
        }
    }
    for (int placed = 0, tries = 0; placed < plan.rings && tries < 400; ++tries) {
        placed += PlaceRing(grid, lot, rng, level) ? 1 : 0;
    }
    // Must be read after the rings and before the loose vehicles, since MakeSolvable protects
    // vehicles by their position in the arrays.
    kept = level.VehicleCount();
    // plan.vehicles is a total that includes the ones kept, and the layout may end below it when
    // the tries run out.
    for (int tries = 0; static_cast<int>(level.VehicleCount()) < plan.vehicles && tries < 2000;
         ++tries) {
        const CellBlock at{rng.Below(grid.across()), rng.Below(grid.deep()), 0, 0};
        PlaceVehicle(PickVehicleTemplate(plan, rng), rng.Below(4), at, grid, lot, level);
    }
    ScatterBarriers(plan.stillBarriers, false, grid, lot, rng, level);
    AddPedestrians(plan, lot, level);
    return level;
}

// Exits every vehicle that can leave, again and again; the state where nothing more can.
LotState ExitWhatCan(const LotModel& model, LotState state) {
    // Passes repeat because one exit can open the way for a vehicle already tried. The loop relies
    // on Slide not answering LeftLot for a vehicle that is already out, or a jammed lot would
    // never end it.
    for (bool moved = true; moved && !IsWon(model, state);) {
        moved = false;
        for (int v = 0; v < static_cast<int>(state.size()); ++v) {
            for (SwipeDirection d : {SwipeDirection::Forward, SwipeDirection::Backward}) {
                const SlideResult slide = Slide(model, state, v, d);
                if (slide.outcome == SlideOutcome::LeftLot) {
                    ApplySlide(state, v, slide);
                    moved = true;
                }
            }
        }
    }
    return state;
}

// Takes vehicles out of the layout until it can be won; the first `kept` vehicles (the
// challenge vehicle and the rings) stay. False when only those are left jammed.
bool MakeSolvable(LevelData& level, size_t kept, Rng& rng) {
    // The cheap exits run first, so the search starts from the smaller jam they leave. A win from
    // there is a win from the start, as the exits are swipes too. Reaching the state limit counts
    // as unsolved and costs a vehicle. Each round removes one vehicle beyond the kept ones, so the
    // loop ends.
    for (;;) {
        const LotModelResult built = BuildLotModel(level);
        const LotState stuck = ExitWhatCan(*built.model, built.start);
        if (IsWon(*built.model, stuck) || SolveLevel(*built.model, stuck, {kRepairStates}).solved) {
            return true;
        }
        std::vector<size_t> left;
        // States and level arrays share their order; an empty entry is a vehicle that got out and
        // so is not part of the jam.
        for (size_t v = 0; v < stuck.size(); ++v) {
            if (stuck[v] && v >= kept) {
                left.push_back(v);
            }
        }
        if (left.empty()) {
            return false;
        }
        RemoveVehicle(level, left[static_cast<size_t>(rng.Below(static_cast<int>(left.size())))]);
    }
}

// As constructed it is unproved and empty, which is how failure is passed on.
struct Candidate {
    MadeLevel made;
    int extra = 0;
    bool proved = false;
};

Candidate Prove(LevelData level, const LevelPlan& plan) {
    Candidate c;
    const LotModelResult built = BuildLotModel(level);
    if (!built.model) {
        return c;
    }
    const SolveResult solved = SolveLevel(*built.model, built.start, {kProofStates});
    if (!solved.solved) {
        return c;
    }
    // The same minimum the checker applies, so a layout it would reject is not kept.
    if (SmallestSideMargin(*built.model, built.start, solved.swipes) < kSideMarginCm) {
        return c;
    }
    const int swipes = static_cast<int>(solved.swipes.size());
    // A challenge is won by one vehicle leaving, other levels by all. With 12 vehicles and 14
    // swipes, extra is 2 on a normal level. Read before the level is moved into the candidate.
    const int mustLeave = built.model->carOutVehicle ? 1 : static_cast<int>(level.VehicleCount());
    if (plan.boss) {
        level.totalMoves = swipes + plan.bossSlack;
    }
    c.made = {std::move(level), solved.swipes, solved.statesSeen};
    c.extra = swipes - mustLeave;
    c.proved = true;
    return c;
}

// Proved beats unproved, then the nearer to the wanted extra swipes wins, then the fuller lot.
// With 2 wanted, extras of 1 and 3 tie. A complete tie answers false, so the earlier candidate
// stays.
bool Better(const Candidate& a, const Candidate& b, int wanted) {
    if (a.proved != b.proved) {
        return a.proved;
    }
    const int da = std::abs(a.extra - wanted), db = std::abs(b.extra - wanted);
    if (da != db) {
        return da < db;
    }
    return a.made.data.VehicleCount() > b.made.data.VehicleCount();
}

// The best of a few candidate layouts of the plan.
Candidate BestCandidate(const LevelPlan& plan) {
    Rng rng(plan.seed);
    Candidate best;
    for (int k = 0; k < kCandidates; ++k) {
        size_t kept = 0;
        LevelData level = RandomLayout(plan, rng, kept);
        if (!MakeSolvable(level, kept, rng)) {
            continue;
        }
        Candidate c = Prove(std::move(level), plan);
        if (Better(c, best, plan.wantedExtraSwipes)) {
            best = std::move(c);
        }
    }
    return best;
}

}  // namespace

MadeLevel MakeLevel(const LevelPlan& plan) {
    if (plan.index == 0) {
        return Prove(TutorialLayout(plan), plan).made;
    }
    Candidate best = BestCandidate(plan);
    // Rings may stand so that one closes another's way for good: then one ring fewer.
    for (LevelPlan fewer = plan; !best.proved && fewer.rings > 0;) {
        --fewer.rings;
        // Each ring accounts for one wanted extra swipe, so both drop together. The seed is
        // unchanged, and BestCandidate starts its random sequence afresh.
        fewer.wantedExtraSwipes = std::max(0, fewer.wantedExtraSwipes - 1);
        best = BestCandidate(fewer);
    }
    return std::move(best.made);
}

}  // namespace parkingjam::levels
