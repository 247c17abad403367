#pragma once

#include <cstdint>
#include <vector>

#include "tilematch/board/tile_layout.h"

namespace tilematch {

// The rules of one dealt board without animation: taps take uncovered tiles into the bar, three
// of a kind leave it, the level is won on an empty board and lost on a full bar. Shared by the
// playing tool, the strategy and the tests.
class BoardPlay {
  public:
    enum class Outcome { Playing, Won, Lost };

    // `kinds[i]` and `floors[i]` are the kind and floor of position i; `covering[i]` the
    // positions of higher floors lying over it.
    BoardPlay(std::vector<int> kinds, std::vector<int> floors,
              const std::vector<std::vector<int>>& covering);

    [[nodiscard]] int TileCount() const noexcept { return static_cast<int>(kinds_.size()); }
    [[nodiscard]] int KindOf(int tile) const { return kinds_[static_cast<std::size_t>(tile)]; }
    [[nodiscard]] int FloorOf(int tile) const { return floors_[static_cast<std::size_t>(tile)]; }
    [[nodiscard]] bool OnBoard(int tile) const { return onBoard_[static_cast<std::size_t>(tile)]; }
    [[nodiscard]] bool CanTap(int tile) const;
    // How many tiles on the board lie directly over `tile`.
    [[nodiscard]] int CoverCount(int tile) const {
        return coverCount_[static_cast<std::size_t>(tile)];
    }
    [[nodiscard]] int RemainingOnBoard() const noexcept { return remaining_; }
    [[nodiscard]] const std::vector<int>& bar() const noexcept { return bar_; }
    [[nodiscard]] Outcome outcome() const noexcept { return outcome_; }
    // Tiles lying over `tile` and tiles lying under it (fixed by the layout).
    [[nodiscard]] const std::vector<int>& Above(int tile) const {
        return above_[static_cast<std::size_t>(tile)];
    }
    [[nodiscard]] const std::vector<int>& Below(int tile) const {
        return below_[static_cast<std::size_t>(tile)];
    }
    // Tiles of the board that can be tapped now.
    [[nodiscard]] std::vector<int> Touchable() const;

    // Taps a tile; ignored unless the game is on and the tile can be tapped.
    Outcome Tap(int tile);

    // Takes up a game in progress (after undos and shuffles too): the tiles with `onBoard` set
    // are still on the board, `bar` holds these kinds left to right.
    void Resume(const std::vector<bool>& onBoard, std::vector<int> bar);

  private:
    std::vector<int> kinds_;
    std::vector<int> floors_;
    std::vector<std::vector<int>> above_;
    std::vector<std::vector<int>> below_;
    std::vector<int> coverCount_;
    std::vector<bool> onBoard_;
    std::vector<int> bar_;
    int remaining_ = 0;
    Outcome outcome_ = Outcome::Playing;
};

}  // namespace tilematch
