/*
 * Turns an image's settings into a single draw command each time it is painted. Shape, colours and
 * outline come first, taken from the frame's box with canvas lengths scaled by its pixels per
 * unit. A partial fill then either turns the command into a pie or narrows its clip.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>

namespace platform {
namespace {

// An unset b means no limit. Rectangles that do not meet give a zero size, not a negative one:
// spans 0..10 and 20..30 give x0 = 20, x1 = 10 and a width of 0.
std::optional<ScreenRect> Intersect(const ScreenRect& a, const std::optional<ScreenRect>& b) {
    if (!b) {
        return a;
    }
    const float x0 = std::max(a.x, b->x), y0 = std::max(a.y, b->y);
    const float x1 = std::min(a.x + a.width, b->x + b->width);
    const float y1 = std::min(a.y + a.height, b->y + b->height);
    return ScreenRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The filled part of the screen bounds b, for straight fills.
ScreenRect FilledPart(const ScreenRect& b, UiFillMethod method, UiFillOrigin origin, float f) {
    // With b.x = 100, width 200 and f = 0.25, w is 50: the part starts at x = 100, or at 250 from
    // the Right.
    if (method == UiFillMethod::Horizontal) {
        const float w = b.width * f;
        return {origin == UiFillOrigin::Right ? b.x + b.width - w : b.x, b.y, w, b.height};
    }
    const float h = b.height * f;
    // Screen y grows downwards, so every origin but Top moves the part to the lower edge: height
    // 80 at f = 0.25 starts at b.y + 60.
    return {b.x, origin == UiFillOrigin::Top ? b.y : b.y + b.height - h, b.width, h};
}

// Pie start angle: 0 is straight up, clockwise on screen.
float RadialStartDegrees(UiFillOrigin origin) {
    switch (origin) {
        case UiFillOrigin::Top:
            return 0.0f;
        case UiFillOrigin::Right:
            return 90.0f;
        case UiFillOrigin::Bottom:
            return 180.0f;
        case UiFillOrigin::Left:
            return 270.0f;
    }
    return 0.0f;
}

}  // namespace

DrawCommand UiImage::ShapeCommand(const UiPaintContext& context) const {
    const UiBox box = context.frame.Box();
    const float ppu = context.frame.pixelsPerUnit();
    DrawCommand cmd;
    cmd.center = box.center;
    cmd.size = box.size;
    cmd.rotationDegrees = box.rotationDegrees;
    cmd.color = Shade(color, context);
    switch (shape) {
        case UiShape::Rect:
            cmd.kind = DrawKind::Rect;
            break;
        case UiShape::RoundedRect:
            cmd.kind = DrawKind::Rect;
            cmd.cornerRadius = cornerRadius * ppu;
            break;
        case UiShape::Circle:
            cmd.kind = DrawKind::Ellipse;
            break;
        case UiShape::Icon:
            // Named icons travel in the text field until draw commands carry an icon name.
            cmd.kind = DrawKind::Image;
            cmd.text = iconName;
            break;
        case UiShape::Picture:
            cmd.kind = DrawKind::Image;
            cmd.imageId = pictureId;
            break;
    }
    if (gradientBottom) {
        cmd.bottomColor = Shade(*gradientBottom, context);
    }
    if (outlineWidth > 0.0f) {
        cmd.outlineWidth = outlineWidth * ppu;
        cmd.outlineColor = Shade(outlineColor, context);
    }
    return cmd;
}

void UiImage::OnPaint(const UiPaintContext& context) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // Without a fill method fillAmount has no effect, so even 0 paints the whole shape.
    if (fillMethod != UiFillMethod::None && fill <= 0.0f) {
        return;
    }
    DrawCommand cmd = ShapeCommand(context);
    if (fillMethod != UiFillMethod::None && fill < 1.0f) {
        if (fillMethod == UiFillMethod::Radial) {
            const float sweep = 360.0f * fill;
            const float origin = RadialStartDegrees(fillOrigin);
            cmd.kind = DrawKind::Pie;
            cmd.cornerRadius = 0.0f;
            // The sweep stays positive in both directions, so an anticlockwise fill moves its
            // start back instead: a quarter from Top sweeps 90 degrees from 0, or from -90.
            cmd.startDegrees = fillClockwise ? origin : origin - sweep;
            cmd.sweepDegrees = sweep;
        } else {
            // Straight fills cut the screen bounds, so they suit unrotated images.
            cmd.clip = Intersect(FilledPart(context.frame.Bounds(), fillMethod, fillOrigin, fill),
                                 context.clip);
        }
    }
    context.Add(std::move(cmd));
}

}  // namespace platform
