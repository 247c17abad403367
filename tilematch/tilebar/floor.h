#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace tilematch::tilebar {

class Tile;

// One floor of a level: its tiles, and its slide in from a side of the screen.
class Floor final : public platform::Behaviour {
  public:
    std::vector<Tile*> tiles;

    // Rebuilds `tiles` from the floor's children, each marked tappable for now.
    void SetTiles();
    [[nodiscard]] int GetTilesCount() const { return static_cast<int>(tiles.size()); }
    // Slides in from 720 units right (left) of its place; with duration 1.0 it takes 0.2 s.
    void MoveLeft(float duration);
    void MoveRight(float duration);

  private:
    platform::Routine SlideFromRight(float duration);
    platform::Routine SlideFromLeft(float duration);
};

}  // namespace tilematch::tilebar
