#pragma once

#include <string_view>

#include "platform/render/icons.h"
#include "platform/ui/ui_graphic.h"

// Interface pictures the renderer has no icon for, drawn from shapes in the frame's bounds.
namespace watersort::ui {

// One of the engine's shape icons, drawn from its parts in the frame's square.
class IconGraphic final : public platform::UiGraphic {
  public:
    IconGraphic() { raycastTarget = false; }
    platform::Icon icon = platform::Icon::Star;
    float outlineWidth = 0.0f;  // canvas units; 0: none
    platform::Color outlineColor = platform::Color(0, 0, 0, 0.3f);

  protected:
    void OnPaint(const platform::UiPaintContext& context) const override;
};

// The icon of a name ("coin", "home", ...), star for an unknown one.
[[nodiscard]] platform::Icon IconNamed(std::string_view name);

// A loudspeaker with sound waves, or with a cross when muted.
class SpeakerIcon final : public platform::UiGraphic {
  public:
    SpeakerIcon() { raycastTarget = false; }
    bool muted = false;

  protected:
    void OnPaint(const platform::UiPaintContext& context) const override;
};

// A miniature of a shop item: a bottle of a skin with four bright layers, or a background.
class SkinPreview final : public platform::UiGraphic {
  public:
    SkinPreview() { raycastTarget = false; }
    bool background = false;
    int styleIndex = 0;
    bool locked = false;

  protected:
    void OnPaint(const platform::UiPaintContext& context) const override;
};

}  // namespace watersort::ui
