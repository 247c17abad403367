// Path queries and agent ticks on the largest shipped lot.

#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "lotmanagement/model/lot_levels.h"
#include "lotmanagement/model/lot_navigation.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_path.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/engine.h"

namespace {

using lotmanagement::LevelInfo;

// Takes the last level as the largest, so it relies on the level list ending with the biggest lot
// and not being empty.
const LevelInfo& LargestLot() {
    return lotmanagement::LotLevels().back();
}

// Both ends lie on the ground plane: x is world x and y is world z.
struct Route {
    glm::vec2 from;
    glm::vec2 to;
};

// The stand-to-bay route with the longest path.
Route LongestRoute(const platform::NavGrid& grid, const LevelInfo& level) {
    Route longest{};
    // Starts below any real length, so even a route of length 0 replaces the empty one. The strict
    // comparison keeps the first of equally long routes.
    float length = -1.0f;
    for (const auto& stand : level.standObjs) {
        for (const auto& point : level.parkObjs) {
            const Route route{stand.EndCarStandPos.position, point.ParkingPointPos.position};
            const float found = platform::PlanPath(grid, route.from, route.to).length;
            if (found > length) {
                length = found;
                longest = route;
            }
        }
    }
    return longest;
}

// Cells closed by a parked car in every bay but the target, as a busy lot plans around them.
platform::CellMask ParkedCars(const platform::NavGrid& grid, const LevelInfo& level,
                              glm::vec2 target) {
    // One entry for each cell in the grid's own index order: 0 is open, 1 is closed.
    platform::CellMask closed(static_cast<std::size_t>(grid.columns() * grid.rows()), 0);
    // Two cars touch when their centres are two radii apart; half a cell is added because a cell
    // is judged by its centre alone. With a radius of 1 and cells of 0.5, centres closer than 2.25
    // to a parked car are closed.
    const float reach = 2.0f * lotmanagement::kCarRadius + grid.cellSize() * 0.5f;
    for (int index = 0; index < grid.columns() * grid.rows(); ++index) {
        const glm::vec2 centre = grid.CentreOf(grid.CellAt(index));
        for (const auto& point : level.parkObjs) {
            const glm::vec2 bay = point.ParkingPointPos.position;
            // The exact comparison of floats works because the target is copied from this same
            // level data. Without it the goal itself would be closed.
            if (bay != target && glm::distance(centre, bay) < reach) {
                closed[static_cast<std::size_t>(index)] = 1;
            }
        }
    }
    return closed;
}

void BM_LotGridBuild(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lotmanagement::LotGrid(LargestLot()));
    }
}
BENCHMARK(BM_LotGridBuild)->Unit(benchmark::kMicrosecond);

// The grid and the route are prepared outside the loop, since finding the longest route plans a
// path for every pair of stand and bay.
void BM_PathQueryLargestLot(benchmark::State& state) {
    const platform::NavGrid grid = lotmanagement::LotGrid(LargestLot());
    const Route route = LongestRoute(grid, LargestLot());
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PlanPath(grid, route.from, route.to));
    }
}
BENCHMARK(BM_PathQueryLargestLot)->Unit(benchmark::kMicrosecond);

void BM_PathQueryAroundParkedCars(benchmark::State& state) {
    const platform::NavGrid grid = lotmanagement::LotGrid(LargestLot());
    const Route route = LongestRoute(grid, LargestLot());
    // Keeps the same two ends as the query on the open lot, so the difference between the two
    // benchmarks comes from the closed cells.
    const platform::CellMask parked = ParkedCars(grid, LargestLot(), route.to);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PlanPath(grid, route.from, route.to, parked));
    }
}
BENCHMARK(BM_PathQueryAroundParkedCars)->Unit(benchmark::kMicrosecond);

// One frame of a busy lot: a car leaving every stand for a far bay, a parked car in every other
// bay (disabled agents), all on one surface.
void BM_AgentFrameBusiestLot(benchmark::State& state) {
    const LevelInfo& level = LargestLot();
    platform::Engine engine;
    auto* surface = engine.CreateObject("Lot")->AddBehaviour<platform::NavSurface>();
    surface->setGrid(lotmanagement::LotGrid(level));
    auto add = [&](glm::vec2 at) {
        auto* agent = engine.CreateObject("Car")->AddBehaviour<platform::NavAgent>();
        agent->object().setPosition({at.x, 0.0f, at.y});
        agent->setRadius(lotmanagement::kCarRadius);
        agent->setSpeed(lotmanagement::kCarSpeed);
        agent->setSurface(surface);
        return agent;
    };
    const std::size_t drivers = level.standObjs.size();
    // Leaves the last bays free, one for each driver: with 12 bays and 3 stands, bays 0 to 8 get a
    // parked car and 9 to 11 stay open. Adding drivers on the left avoids an unsigned wrap when
    // there are fewer bays than stands.
    for (std::size_t p = 0; p + drivers < level.parkObjs.size(); ++p) {
        add(level.parkObjs[p].ParkingPointPos.position)->setEnabled(false);
    }
    std::vector<platform::NavAgent*> cars;
    for (std::size_t s = 0; s < drivers; ++s) {
        cars.push_back(add(level.standObjs[s].EndCarStandPos.position));
    }
    int frames = 0;
    for (auto _ : state) {
        // True in the very first frame too, which gives the cars their first destinations. Each
        // car is warped back to its stand before it gets a destination, so every round repeats the
        // same drives, and the reset is not timed.
        if (frames++ % 120 == 0) {  // send them off again every two seconds
            state.PauseTiming();
            for (std::size_t s = 0; s < drivers; ++s) {
                cars[s]->Warp({level.standObjs[s].EndCarStandPos.position.x, 0.0f,
                               level.standObjs[s].EndCarStandPos.position.y});
                // Counts back from the end, into the bays left free above: with 12 bays, stand 0
                // drives to bay 11 and stand 2 to bay 9.
                const glm::vec2 bay =
                    level.parkObjs[level.parkObjs.size() - 1 - s].ParkingPointPos.position;
                cars[s]->SetDestination({bay.x, 0.0f, bay.y});
            }
            state.ResumeTiming();
        }
        engine.StepFrames(1);
    }
}
BENCHMARK(BM_AgentFrameBusiestLot)->Unit(benchmark::kMicrosecond);

}  // namespace
