#pragma once

#include <array>
#include <vector>

#include "tilematch/board/board_play.h"

namespace tilematch {

// A strong player without help items. For every kind it plans the cheapest way to a triple:
// the fewest tiles of that kind still needed, with every tile lying over them taken first; it
// plays the plan through the bar's rules and keeps the plans that never fill the bar, choosing
// the one that wins, else the one that leaves the fewest tiles in the bar, else the shortest.
// Its answer is the plan's first tap. One object serves many boards; it keeps scratch space.
class PlayStrategy {
  public:
    // The tile to tap next; -1 when the game is over. When no plan is safe, the tap that keeps
    // the bar emptiest, and `safe` (when given) is set false.
    [[nodiscard]] int ChooseTap(const BoardPlay& board, bool* safe = nullptr);

  private:
    struct Plan {
        std::vector<int> taps;
        int barAfter = 0;
        bool wins = false;
    };
    static constexpr int kKindSlots = 32;

    // Tiles on the board lying over `tile`, directly or not, appended to closures_; false (and
    // nothing kept) when there are more than `limit`.
    bool CollectAbove(const BoardPlay& board, int tile, int limit);
    bool PlanKind(const BoardPlay& board, int kind, Plan& plan);
    static void OrderTaps(const BoardPlay& board, int kind, std::vector<int>& taps);
    [[nodiscard]] int FallbackTap(const BoardPlay& board) const;

    std::vector<int> mark_;
    int stamp_ = 0;
    std::vector<int> stack_;
    // Per tile: where its closure starts in closures_ and how long it is (-1: too long).
    std::vector<int> closureStart_;
    std::vector<int> closureLength_;
    std::vector<int> closures_;
    std::array<std::vector<int>, kKindSlots> byKind_;
    std::vector<int> simulated_;
};

}  // namespace tilematch
