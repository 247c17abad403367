/*
 * Gives commands without a clip the context's own, drops those lying outside their clip, and fades
 * colours by tint and group alpha.
 */
#include "platform/ui/ui_graphic.h"

#include "platform/ui/paint_cull.h"

namespace platform {

void UiPaintContext::Add(DrawCommand command) const {
    if (clip && !command.clip) {
        command.clip = clip;
    }
    if (command.clip && LiesOutsideClip(command, *command.clip)) {
        return;
    }
    list.Add(std::move(command));
}

Color UiGraphic::Shade(const Color& c, const UiPaintContext& context) const {
    Color shaded = c * tint;
    shaded.a *= context.alpha;
    return shaded;
}

}  // namespace platform
