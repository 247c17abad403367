#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace tilematch {

class ItemTile;

// Turns the pointer into tile hover and taps: a finger held over a tile hovers it, a release
// over a tile taps it. Taps on the interface (buttons, screens, blockers) never reach tiles.
class TileTouchInput final : public platform::Behaviour {
  public:
    // The tile whose touch area is under a screen point, or null.
    [[nodiscard]] static ItemTile* TileAt(glm::vec2 screen);

  private:
    void OnUpdate() override;
    void SetHovered(ItemTile* tile);
    [[nodiscard]] static bool CanReact(const ItemTile& tile);

    platform::Ref<ItemTile> hovered_;
};

}  // namespace tilematch
