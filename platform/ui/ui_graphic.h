#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/render/draw_list.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/ui_frame.h"

namespace platform {

// What a graphic paints with: its laid-out frame, the groups' alpha, the clip of the viewports
// above it (already intersected), and the list to record into.
struct UiPaintContext {
    DrawList& list;
    UiFrame frame;
    float alpha = 1.0f;
    std::optional<ScreenRect> clip;

    // Records command with the clip applied; one wholly outside its clip is not recorded, which
    // spares the renderer the scrolled-away items of long lists.
    void Add(DrawCommand command) const;
};

// Something visible on a canvas, laid out by the RectTransform on its object. Graphics draw in
// scene order (children over parents, later siblings over earlier ones); a raycast target takes
// hits inside its rectangle, invisible or not.
class UiGraphic : public Behaviour {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies color when painting; owned by controls for their pressed and disabled looks.
    Color tint = Color::White();

    void Paint(const UiPaintContext& context) const { OnPaint(context); }
    // Whether a hit at the screen point lands on this graphic laid out at frame.
    [[nodiscard]] virtual bool HitTest(const UiFrame& frame, glm::vec2 screen) const {
        return frame.Contains(screen);
    }

  protected:
    // The colour to paint c with: tinted and faded by the groups.
    [[nodiscard]] Color Shade(const Color& c, const UiPaintContext& context) const;
    // Records this graphic's commands; called with the graphic active and its alpha above 0.
    virtual void OnPaint(const UiPaintContext& context) const = 0;
};

}  // namespace platform
