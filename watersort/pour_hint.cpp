/*
 * Turns a full solve of the board into a single hint, keeping just the first pour and the
 * solution's length.
 */
#include "watersort/pour_hint.h"

#include "watersort/pour_solver.h"

namespace watersort::levels {

PourHint FindPourHint(const Puzzle& board) {
    PourHint hint;
    if (IsSolved(board)) {
        hint.kind = PourHint::Kind::Solved;
        return hint;
    }
    const SolveResult result = Solve(board);
    // An outcome that is neither unsolvable nor solved leaves the kind at Unknown.
    if (result.outcome == SolveOutcome::Unsolvable) {
        hint.kind = PourHint::Kind::NoWayOut;
    } else if (result.solved() && !result.moves.empty()) {
        hint.kind = PourHint::Kind::Pour;
        hint.pour = result.moves.front();
        hint.movesLeft = static_cast<int>(result.moves.size());
    }
    return hint;
}

}  // namespace watersort::levels
