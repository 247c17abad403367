#pragma once

#include "platform/scene/behaviour.h"

namespace platform {
class RenderSystem;
class UiImage;
}  // namespace platform

// The tile-bar variant's tiles as render-once pictures: a whole face (cream tile, outline and
// fruit) per kind, plain and darkened for a covered tile. One unscaled copy per tile keeps a
// board of a hundred tiles cheap to rasterise.
namespace tilematch::tilebar {

// The picture of a tile of kind 1..20; -1 for another kind.
[[nodiscard]] int TileFacePictureId(platform::RenderSystem& render, int kind);
[[nodiscard]] int TileShadedPictureId(platform::RenderSystem& render, int kind);

// On a tile's shadow object: while the shadow is shown the tile's face shows its darkened
// picture, so that a covered tile is still one copy.
class TileShadowLook final : public platform::Behaviour {
  public:
    platform::UiImage* face = nullptr;
    int facePicture = -1;
    int shadedPicture = -1;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tilematch::tilebar
