#pragma once

#include "platform/ui/ui_graphic.h"

// Interface pictures the renderer has no icon for, drawn from shapes in the frame's bounds.
namespace watersort::ui {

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
