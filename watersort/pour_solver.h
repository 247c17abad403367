#pragma once

#include <cstddef>
#include <vector>

#include "watersort/pour_puzzle.h"

namespace watersort::levels {

enum class SolveOutcome {
    Optimal,     // a shortest solution (A* with an admissible bound)
    Found,       // a solution, maybe not the shortest (the exact search hit its node limit)
    Unsolvable,  // every reachable board was searched
    Unknown,     // both searches hit their node limits
};

[[nodiscard]] const char* SolveOutcomeName(SolveOutcome outcome) noexcept;

struct SolverLimits {
    // Boards kept by one search before it gives up.
    size_t maxNodes = 3'000'000;
    // Skip the exact search and only look for some solution.
    bool anySolution = false;
};

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::Unknown;
    std::vector<Pour> moves;  // bottle indexes of the puzzle as given
    size_t nodes = 0;         // boards kept, summed over the searches run
    [[nodiscard]] bool solved() const noexcept {
        return outcome == SolveOutcome::Optimal || outcome == SolveOutcome::Found;
    }
};

// Searches pours under the game's rules, counting each pour as one move. Boards that differ
// only in the order of their bottles are searched once.
[[nodiscard]] SolveResult Solve(const Puzzle& puzzle, const SolverLimits& limits = {});

}  // namespace watersort::levels
