#include "platform/ui/ui_graphic.h"

namespace platform {

DrawCommand& UiPaintContext::Add(DrawCommand command) const {
    if (clip && !command.clip) {
        command.clip = clip;
    }
    return list.Add(std::move(command));
}

Color UiGraphic::Shade(const Color& c, const UiPaintContext& context) const {
    Color shaded = c * tint;
    shaded.a *= context.alpha;
    return shaded;
}

}  // namespace platform
