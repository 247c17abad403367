#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "parkingorder/board/parking_board.h"

namespace parkingorder {

struct Solution {
    // The zones to tap, in order; empty when the board starts solved.
    std::vector<int> taps;
    std::size_t statesVisited = 0;
};

// Breadth-first search over the boards reachable from `start`: the shortest list of taps that
// solves it, or nullopt when no sequence does.
[[nodiscard]] std::optional<Solution> SolveBoard(const ParkingBoard& start);

// Distance in moves from `origin` to every board reachable from it. Moves are reversible, so
// from a solved board this is each board's optimal move count.
[[nodiscard]] std::unordered_map<std::uint32_t, int> DistancesFrom(const ParkingBoard& origin);

}  // namespace parkingorder
