#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace platform {
class BoxCollider2D;
}

namespace tilematch {

class ItemTile;

// The tile's cover checker: counts the higher-floor tiles whose check areas overlap its own
// (through the engine's 2D overlap events); while any does, the tile is covered.
class ItemTileCheckCollision final : public platform::Behaviour {
  public:
    static constexpr const char* kTag = "TileCheckCollision";

    ItemTile* itemTile = nullptr;
    platform::BoxCollider2D* area = nullptr;
    int countCollision = 0;
    std::vector<ItemTileCheckCollision*> listCollisionObjecs;

    // Switches the overlap area on or off; off ends its overlaps.
    void SetOn(bool on);

  private:
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
    void ReleaseLater();
};

}  // namespace tilematch
