/*
 * Draws a shape icon by carrying each part's points through the frame's map to the screen and
 * recording them as polygons or polylines. The outlines of all parts are recorded before the parts
 * themselves, so no outline covers a neighbouring part.
 */
#include "platform/ui/ui_icon.h"

#include <algorithm>
#include <vector>

namespace platform {

Icon IconNamed(std::string_view name) {
    for (int i = 0; i < kIconCount; ++i) {
        if (IconName(static_cast<Icon>(i)) == name) {
            return static_cast<Icon>(i);
        }
    }
    return Icon::Star;
}

namespace {

DrawCommand Polygon(std::vector<glm::vec2> points, const Color& c) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Polygon;
    cmd.points = std::move(points);
    cmd.color = c;
    return cmd;
}

DrawCommand Line(std::vector<glm::vec2> points, float width, const Color& c, bool closed) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Polyline;
    cmd.points = std::move(points);
    cmd.lineWidth = width;
    cmd.color = c;
    cmd.closed = closed;
    return cmd;
}

}  // namespace

void UiIcon::OnPaint(const UiPaintContext& context) const {
    // Icon parts live in a unit box with y up, as the frame's local space does, so the frame's
    // own map places them: a turned or scaled rectangle turns and scales its icon.
    const UiFrame& frame = context.frame;
    // The local origin is the pivot, so the middle has to be worked out: with pivot (0,0) and size
    // 200 by 80 it is (100, 40), and side is 80.
    const glm::vec2 c = (frame.localMin() + frame.localMax()) * 0.5f;
    const float side = std::min(frame.size.x, frame.size.y);
    // Points get their scale from toScreen, but line widths are plain pixels and need this factor.
    const float s = side * frame.pixelsPerUnit();
    auto project = [&](const IconPart& part) {
        std::vector<glm::vec2> points;
        points.reserve(part.points.size());
        for (const glm::vec2& p : part.points) {
            points.push_back(frame.toScreen.Apply(c + p * side));
        }
        return points;
    };
    const std::span<const IconPart> parts = IconParts(icon);
    if (outlineWidth > 0.0f) {
        // A line straddles its path, so its inner half is painted over by the part: outlineWidth 3
        // at 2 pixels per unit gives 12, of which 6 pixels show.
        const float edge = 2.0f * outlineWidth * context.frame.pixelsPerUnit();
        for (const IconPart& part : parts) {
            context.Add(Line(project(part), (part.stroke ? part.width * s : 0.0f) + edge,
                             Shade(outlineColor, context), part.stroke ? part.closed : true));
        }
    }
    for (const IconPart& part : parts) {
        const Color base(color.r * part.shade, color.g * part.shade, color.b * part.shade, color.a);
        if (part.stroke) {
            context.Add(Line(project(part), part.width * s, Shade(base, context), part.closed));
        } else {
            context.Add(Polygon(project(part), Shade(base, context)));
        }
    }
}

}  // namespace platform
