#pragma once

#include <string>

#include "platform/ui/ui_graphic.h"

namespace platform {

// A line or block of text laid out in its rectangle. fontSize is in canvas units; it reaches
// the renderer in screen pixels. Text takes no hits unless asked.
class UiText final : public UiGraphic {
  public:
    UiText() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool bold = false;

  protected:
    void OnPaint(const UiPaintContext& context) const override;
};

}  // namespace platform
