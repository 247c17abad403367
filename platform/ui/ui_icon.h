#pragma once

#include <string_view>

#include "platform/render/icons.h"
#include "platform/ui/ui_graphic.h"

namespace platform {

// One of the engine's shape icons, drawn from its parts in the frame's square (no picture
// needed), with an optional outline around the parts.
class UiIcon final : public UiGraphic {
  public:
    UiIcon() { raycastTarget = false; }
    Icon icon = Icon::Star;
    float outlineWidth = 0.0f;  // canvas units; 0: none
    Color outlineColor = Color(0, 0, 0, 0.3f);

  protected:
    void OnPaint(const UiPaintContext& context) const override;
};

// The icon of a name ("coin", "home", ...), star for an unknown one.
[[nodiscard]] Icon IconNamed(std::string_view name);

}  // namespace platform
