#pragma once

#include "watersort/pour_puzzle.h"

namespace watersort::levels {

// The next move of an optimal solution from a board, or why there is none.
struct PourHint {
    enum class Kind { Pour, NoWayOut, Solved, Unknown };
    Kind kind = Kind::Unknown;
    Pour pour;          // Kind::Pour only
    int movesLeft = 0;  // pours of the solution the hint starts
};

// Searches the board as it stands; meant for a worker thread (a hard board takes tens of ms).
[[nodiscard]] PourHint FindPourHint(const Puzzle& board);

}  // namespace watersort::levels
