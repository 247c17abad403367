#pragma once

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

namespace platform {

// Makes an object flash: while on, every renderer on the object and below it pulses toward a
// tint and gets an outline (sprites inside their edge, meshes around their silhouette). The
// pulse follows unscaled time, so it keeps flashing in a paused game. Off, or disabled, the
// renderers look as before.
class OutlineHighlight : public Behaviour {
  public:
    Color tint = Color::White();
    float tintStrength = 0.55f;  // the largest share of tint at the peak of a pulse
    Color outlineColor = Color::Hex(0xFFD23F);
    float outlineWidth = 4.0f;  // pixels
    float pulsesPerSecond = 2.0f;

    void SetHighlighted(bool on);
    [[nodiscard]] bool highlighted() const noexcept { return on_; }
    // The share of tint now, 0..tintStrength.
    [[nodiscard]] float pulse() const;

  protected:
    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    void Apply(bool on);
    bool on_ = false;
};

}  // namespace platform
