#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "tilematch/tilebar/model/bar_level.h"

// The rules of the tile-bar variant without the scene: covering by the floor directly above,
// the bar of seven places, triples taken out, and the one-step undo.
namespace tilematch::tilebar {

inline constexpr int kBarPlaces = 7;
inline constexpr float kBarPlaceSpacing = 150.0f;
inline constexpr float kCoverReach = 75.0f;

// A bar place's x on the bar: 150 apart around the middle (-450 .. 450).
[[nodiscard]] constexpr float BarPlaceX(int place) noexcept {
    return kBarPlaceSpacing * static_cast<float>(place) - 450.0f;
}
// Whether a tile at `above` on the next floor up covers one at `below`; 75 still covers.
[[nodiscard]] bool Covers(glm::vec2 above, glm::vec2 below) noexcept;

enum class TileState { OnFloor, InBar, Removed };

struct BoardTile {
    int floor = 0;
    glm::vec2 at{0.0f, 0.0f};
    int kind = 0;
    TileState state = TileState::OnFloor;
};

class BarBoard {
  public:
    // Tiles in deal order (floors bottom-up, placeholders in order) with the dealt kinds.
    BarBoard(const BarLevel& level, const std::vector<int>& dealtKinds);

    [[nodiscard]] const std::vector<BoardTile>& tiles() const noexcept { return tiles_; }
    [[nodiscard]] bool IsTappable(int tile) const;
    [[nodiscard]] std::vector<int> Tappable() const;
    // Puts a tappable tile into the lowest empty place and takes out a triple; false (nothing
    // moves) for a covered tile, one off the floor, or a full bar.
    bool Tap(int tile);
    // Sends the last tile put into the bar back to its floor; false when it has left the bar.
    bool Undo();

    [[nodiscard]] int BarCount() const noexcept { return barCount_; }
    [[nodiscard]] int CountInBar(int kind) const;
    [[nodiscard]] bool Won() const noexcept { return onFloor_ == 0; }
    // Seven places taken: only an undo moves anything.
    [[nodiscard]] bool Stuck() const noexcept { return barCount_ == kBarPlaces && !Won(); }

  private:
    std::vector<BoardTile> tiles_;
    std::vector<std::vector<int>> coveredBy_;  // per tile, the tiles that can cover it
    std::vector<int> bar_;                     // tiles in bar order
    int barCount_ = 0;
    int onFloor_ = 0;
    int lastPut_ = -1;
};

// A strong player: a depth-first search over the tappable tiles, the most promising first (a
// kind that completes a triple, then kinds already in the bar, then tiles that uncover most),
// giving up after `nodeBudget` positions tried. Answers the taps of a won game; empty when none
// found (and for a board already won).
[[nodiscard]] std::vector<int> FindWinningTaps(const BarBoard& board, int nodeBudget = 4000);

}  // namespace tilematch::tilebar
