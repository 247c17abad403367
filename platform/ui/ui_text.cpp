/*
 * Turns a UiText into one draw command, working in canvas units until the final font size is
 * multiplied into screen pixels.
 */
#include "platform/ui/ui_text.h"

#include <cmath>

#include "platform/render/text_layout.h"

namespace platform {

float UiText::FittedFontSize(float width) const {
    if (!shrinkToFit || text.empty() || width <= 0.0f) {
        return fontSize;
    }
    const float natural = MeasureText(text, fontSize, bold).x;
    if (natural <= width) {
        return fontSize;
    }
    // Whole pixel sizes round: step down until the line fits.
    float size = std::floor(fontSize * width / natural);
    // The scaled size is only a first guess: 36 with a natural width of 400 in 300 gives 27, and
    // drops to 26 if 27 still measures wider than 300.
    while (size > 1.0f && MeasureText(text, size, bold).x > width) {
        size -= 1.0f;
    }
    return std::max(size, 1.0f);
}

void UiText::OnPaint(const UiPaintContext& context) const {
    if (text.empty()) {
        return;
    }
    const UiBox box = context.frame.Box();
    DrawCommand cmd;
    cmd.kind = DrawKind::Text;
    cmd.text = text;
    cmd.center = box.center;
    cmd.size = box.size;
    cmd.rotationDegrees = box.rotationDegrees;
    const float ppu = context.frame.pixelsPerUnit();
    // The box is in screen pixels, so its width is divided by ppu to match the canvas units
    // FittedFontSize measures in.
    cmd.fontSize = (shrinkToFit ? FittedFontSize(box.size.x / ppu) : fontSize) * ppu;
    cmd.bold = bold;
    cmd.align = align;
    cmd.verticalAlign = verticalAlign;
    cmd.color = Shade(color, context);
    context.Add(std::move(cmd));
}

}  // namespace platform
