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
    // The font shrinks below fontSize where a line would be wider than the rectangle.
    bool shrinkToFit = false;

    // The font size (canvas units) the text is drawn at in a rectangle this wide.
    [[nodiscard]] float FittedFontSize(float width) const;

  protected:
    void OnPaint(const UiPaintContext& context) const override;
};

}  // namespace platform
