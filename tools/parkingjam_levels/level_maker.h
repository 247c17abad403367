#pragma once

#include <cstddef>
#include <vector>

#include "parkingjam/model/level_data.h"
#include "parkingjam/model/solver.h"
#include "tools/parkingjam_levels/level_plan.h"

namespace parkingjam::levels {

struct MadeLevel {
    LevelData data;
    std::vector<Swipe> solution;  // a shortest one
    std::size_t statesSeen = 0;   // by the search that proved it
};

// Lays out the level of a plan on the lot's grid and proves it by breadth-first search; the
// same plan always gives the same level. Of a few candidate layouts it keeps the one closest to
// the plan's wanted extra swipes. Vehicles that leave a candidate unsolvable are taken out of
// it one by one, so a candidate always ends solvable.
[[nodiscard]] MadeLevel MakeLevel(const LevelPlan& plan);

}  // namespace parkingjam::levels
