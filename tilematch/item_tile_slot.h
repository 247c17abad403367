#pragma once

#include "platform/scene/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace tilematch {

class ItemTile;

// One occupied slot of the bar; its tile is its child, so moving the slot moves the tile.
class ItemTileSlot final : public platform::Behaviour {
  public:
    ItemTile* itemTile = nullptr;
    platform::TweenHandle moveResetPosSlot_Sequence;

    // Plays the tile's vanishing; the slot and its tile are destroyed 1 s after it ends.
    void SetItemSlot_Match3();
    // The tile's drawing order becomes 10 × index; 0.1 s later the slot slides to its place.
    void ResetPosSlot(int indexSlot);
    [[nodiscard]] static glm::vec3 SlotPosition(int indexSlot);
};

}  // namespace tilematch
