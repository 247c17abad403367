#pragma once

// Breadth-first search over swipes: the fewest swipes that win a level.

#include <cstddef>
#include <vector>

#include "parkingjam/model/swipe_model.h"

namespace parkingjam {

struct Swipe {
    int vehicle = 0;  // position in the level asset's vehicle arrays
    SwipeDirection direction = SwipeDirection::Forward;

    bool operator==(const Swipe&) const = default;
};

struct SolveLimits {
    // States kept before the search gives up; a level's search stays far below it.
    std::size_t maxStates = 2'000'000;
};

struct SolveResult {
    bool solved = false;
    bool gaveUp = false;        // the state limit was reached first
    std::vector<Swipe> swipes;  // a shortest winning sequence when solved
    std::size_t statesSeen = 0;
};

// Swipes that change nothing (a vehicle already reverseDistance from what it would meet),
// swipes into a moving barrier and crowded stops are never part of a solution: the first waste
// a move, the others end where the game happens to stop them.
[[nodiscard]] SolveResult SolveLevel(const LotModel& model, const LotState& start,
                                     SolveLimits limits = {});

// Plays swipes from `start`; the state reached, or nullopt when a swipe names a vehicle that is
// not in the lot, hits a moving barrier or stops crowded.
[[nodiscard]] std::optional<LotState> PlaySwipes(const LotModel& model, LotState start,
                                                 const std::vector<Swipe>& swipes);

}  // namespace parkingjam
