#include "platform/render/outline_highlight.h"

#include <cmath>
#include <numbers>

#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace platform {

void OutlineHighlight::SetHighlighted(bool on) {
    on_ = on;
    Apply(on);
}

float OutlineHighlight::pulse() const {
    const double t = engine().clock().unscaledTime * static_cast<double>(pulsesPerSecond);
    const float wave = 0.5f - 0.5f * static_cast<float>(std::cos(2.0 * std::numbers::pi * t));
    return tintStrength * wave;
}

void OutlineHighlight::OnLateUpdate() {
    if (on_) {
        Apply(true);  // also reaches renderers added since the last frame
    }
}

void OutlineHighlight::OnDisable() {
    Apply(false);
}

void OutlineHighlight::Apply(bool on) {
    std::optional<RendererHighlight> look;
    if (on) {
        // The object's life token is unique while it lives: a fine group key.
        look = RendererHighlight{tint, pulse(), outlineColor, outlineWidth,
                                 reinterpret_cast<uint64_t>(object().lifeToken().get())};
    }
    for (Renderer* r : object().GetBehavioursInChildren<Renderer>(true)) {
        r->SetHighlight(look);
    }
}

}  // namespace platform
