/*
 * Searches the boards of one level breadth first, with each board held as its StateKey and a
 * single ParkingBoard reloaded from keys to try moves. SolveBoard stops at the first solved board
 * and walks parent links back to the start; DistancesFrom runs until no new board is left.
 */
#include "parkingorder/board/solver.h"

#include <algorithm>
#include <deque>

namespace parkingorder {

namespace {
struct Visit {
    std::uint32_t parent;
    int tap;  // the zone tapped to get here from parent; -1 for the start
};
}  // namespace

std::optional<Solution> SolveBoard(const ParkingBoard& start) {
    std::unordered_map<std::uint32_t, Visit> visited;
    std::deque<std::uint32_t> frontier;
    const std::uint32_t origin = start.StateKey();
    // The start is its own parent with tap -1; the walk back stops at this key, so the -1 never
    // enters the taps.
    visited.emplace(origin, Visit{origin, -1});
    frontier.push_back(origin);
    ParkingBoard board = start;
    while (!frontier.empty()) {
        const std::uint32_t key = frontier.front();
        frontier.pop_front();
        board.SetState(key);
        // Tested when a board leaves the queue. Boards leave in order of distance, so the first
        // solved one has the fewest taps.
        if (board.IsSolved()) {
            Solution solution;
            solution.statesVisited = visited.size();
            for (std::uint32_t at = key; at != origin; at = visited.at(at).parent) {
                solution.taps.push_back(visited.at(at).tap);
            }
            std::reverse(solution.taps.begin(), solution.taps.end());
            return solution;
        }
        const int empty = board.EmptyZone();
        for (int from : board.zones()[empty].listConnect) {
            // Drive changed the board in the previous round, so the position is restored before
            // each try. Only the cars change, which keeps the loop over listConnect valid.
            board.SetState(key);
            if (board.Drive(from) < 0) {
                continue;
            }
            // emplace leaves an existing entry alone, so a board keeps its first, shortest parent
            // and is queued once.
            if (visited.emplace(board.StateKey(), Visit{key, from}).second) {
                frontier.push_back(board.StateKey());
            }
        }
    }
    return std::nullopt;
}

std::unordered_map<std::uint32_t, int> DistancesFrom(const ParkingBoard& origin) {
    std::unordered_map<std::uint32_t, int> distance;
    std::deque<std::uint32_t> frontier;
    distance.emplace(origin.StateKey(), 0);
    frontier.push_back(origin.StateKey());
    ParkingBoard board = origin;
    while (!frontier.empty()) {
        const std::uint32_t key = frontier.front();
        frontier.pop_front();
        const int next = distance.at(key) + 1;
        board.SetState(key);
        const int empty = board.EmptyZone();
        for (int from : board.zones()[empty].listConnect) {
            board.SetState(key);
            // The drive must succeed before the key is taken, and only a board not met before is
            // queued.
            if (board.Drive(from) >= 0 && distance.emplace(board.StateKey(), next).second) {
                frontier.push_back(board.StateKey());
            }
        }
    }
    return distance;
}

}  // namespace parkingorder
