#include "platform/ui/ui_text.h"

namespace platform {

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
    cmd.fontSize = fontSize * context.frame.pixelsPerUnit();
    cmd.bold = bold;
    cmd.align = align;
    cmd.verticalAlign = verticalAlign;
    cmd.color = Shade(color, context);
    context.Add(std::move(cmd));
}

}  // namespace platform
