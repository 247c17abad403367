/*
 * Turns the pieces of an icon into draw commands. AddIcon builds the mapping from the unit box to
 * the screen and hands it to RecordIcon, which maps each piece's points and records a polyline or
 * a polygon, in the order of the pieces so that later ones lie on top.
 */
#include "platform/render/icon_painter.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Alpha is kept, so a darker piece is no more transparent than the rest.
Color Shaded(const Color& c, float shade) {
    return {c.r * shade, c.g * shade, c.b * shade, c.a};
}

}  // namespace

void RecordIcon(DrawList& out, Icon icon, const std::function<glm::vec2(glm::vec2)>& toScreen,
                float boxPixels, const IconStyle& style) {
    for (const IconPart& part : IconParts(icon)) {
        std::vector<glm::vec2> points;
        points.reserve(part.points.size());
        for (glm::vec2 p : part.points) {
            points.push_back(toScreen(p));
        }
        const Color colour = Shaded(style.color, part.shade);
        if (part.stroke) {
            // Widths are in box units: 0.15 on a 64-pixel box is 9.6 pixels.
            DrawCommand& cmd =
                out.StrokePolyline(std::move(points), part.width * boxPixels, colour, part.closed);
            // The reference points into the list's vector, so it must be used before the next
            // command is added.
            cmd.roundCaps = !part.closed;
            continue;
        }
        DrawCommand& cmd = out.FillPolygon(std::move(points), colour);
        if (style.bottomColor) {
            cmd.bottomColor = Shaded(*style.bottomColor, part.shade);
        }
        cmd.outlineWidth = style.outlineWidth;
        cmd.outlineColor = style.outlineColor;
    }
}

void AddIcon(DrawList& out, Icon icon, glm::vec2 center, float size, const IconStyle& style,
             float rotationDegrees) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Unit-box y points up; the screen's y points down.
    auto toScreen = [&](glm::vec2 p) {
        // At 90 degrees and size 64, the top point (0, 0.5) becomes (0, -32) here and lands at
        // (32, 0) from the centre: up has turned to the right, clockwise.
        const glm::vec2 q{p.x * size, -p.y * size};
        return center + glm::vec2(q.x * c - q.y * s, q.x * s + q.y * c);
    };
    RecordIcon(out, icon, toScreen, size, style);
}

void AddIcon(DrawList& out, Icon icon, glm::vec2 center, float size, const Color& color,
             float rotationDegrees) {
    IconStyle style;
    style.color = color;
    AddIcon(out, icon, center, size, style, rotationDegrees);
}

}  // namespace platform
