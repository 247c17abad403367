#pragma once

#include "platform/render/renderer.h"
#include "watersort/liquid_shape.h"
#include "watersort/skin_styles.h"

namespace watersort {

// The bottle's glass, drawn over its liquid: a faint tinted body, the outline, a rim at the
// mouth and a shine down one side, all carried by the object's transform.
class GlassRenderer final : public platform::Renderer {
  public:
    BottleSkinStyle style = BottleSkinStyleAt(0);
    const BottleShape* shape = &StandardBottleShape();

    void Record(const platform::CameraView& view, platform::DrawList& out) const override;
};

// Paints the whole view with a background style: a vertical gradient and soft circles.
class BackgroundRenderer final : public platform::Renderer {
  public:
    int styleIndex = 0;

    void Record(const platform::CameraView& view, platform::DrawList& out) const override;
};

}  // namespace watersort
