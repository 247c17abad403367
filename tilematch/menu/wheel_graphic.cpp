/*
 * Paints the wheel as layered shapes: a rim disc, the coloured segments, the bulbs and the hub.
 * Sizes are fractions of the shorter side of the box, so the wheel stays round in any rectangle.
 * Segments and bulbs add the box's rotation, which is what makes the wheel visibly turn.
 */
#include "tilematch/menu/wheel_graphic.h"

#include <cmath>
#include <numbers>

namespace tilematch {

void WheelGraphic::OnPaint(const platform::UiPaintContext& context) const {
    const platform::UiBox box = context.frame.Box();
    const float side = std::min(box.size.x, box.size.y);
    platform::DrawCommand rim;
    rim.kind = platform::DrawKind::Ellipse;
    rim.center = box.center;
    rim.size = glm::vec2(side);
    rim.color = Shade(rimColor, context);
    context.Add(rim);
    const int count = static_cast<int>(segmentColors.size());
    const float inner = side * 0.88f;
    // With no colours the step avoids a division by zero, and only the rim and hub are drawn.
    const float step = count > 0 ? 360.0f / static_cast<float>(count) : 360.0f;
    for (int i = 0; i < count; ++i) {
        platform::DrawCommand pie;
        pie.kind = platform::DrawKind::Pie;
        pie.center = box.center;
        pie.size = glm::vec2(inner);
        pie.rotationDegrees = box.rotationDegrees;
        // Half a step back centres the segment: with 8 colours segment 0 runs from -22.5 to 22.5
        // degrees.
        pie.startDegrees = step * (static_cast<float>(i) - 0.5f);
        pie.sweepDegrees = step;
        pie.color = Shade(segmentColors[i], context);
        context.Add(pie);
    }
    // Bulbs on the rim, one at each segment edge and one at each middle.
    for (int i = 0; i < 2 * count; ++i) {
        const float degrees = box.rotationDegrees + step * 0.5f * static_cast<float>(i);
        // Taking off 90 degrees puts zero at the top instead of the right.
        const float a = (degrees - 90.0f) * std::numbers::pi_v<float> / 180.0f;
        platform::DrawCommand bulb;
        bulb.kind = platform::DrawKind::Ellipse;
        // The rim shows between radii 0.44 and 0.5 of the side, so 0.47 is its middle.
        bulb.center = box.center + glm::vec2(std::cos(a), std::sin(a)) * side * 0.47f;
        bulb.size = glm::vec2(side * 0.035f);
        bulb.color = Shade(bulbColor, context);
        context.Add(bulb);
    }
    platform::DrawCommand hub;
    hub.kind = platform::DrawKind::Ellipse;
    hub.center = box.center;
    hub.size = glm::vec2(side * 0.16f);
    hub.color = Shade(platform::Color::Hex(0xffd54a), context);
    hub.outlineWidth = side * 0.02f;
    hub.outlineColor = Shade(rimColor, context);
    context.Add(hub);
}

}  // namespace tilematch
