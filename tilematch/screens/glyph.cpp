/*
 * Draws small pictures from filled polygons and strokes laid out in a unit box centred on the
 * origin, with coordinates from -0.5 to 0.5 and y up. The Make functions list the parts of a
 * picture, GlyphParts keeps the finished lists and hands out views of them, and SetGlyph copies
 * one list into the widget. OnPaint then scales the parts to the widget's rectangle and adds one
 * draw command per part. List order is drawing order, so details come after the shapes they lie
 * on.
 */
#include "tilematch/screens/glyph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tilematch {

using platform::IconPart;
using Points = std::vector<glm::vec2>;

namespace {

// Approximates a circle by corner points, counterclockwise from the right. The first point is not
// repeated at the end, so a stroke along it must be marked closed or it leaves a gap.
Points Circle(glm::vec2 c, float r, int steps = 24) {
    Points points;
    for (int i = 0; i < steps; ++i) {
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
}

Points Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The width and closed values are placeholders here, since OnPaint reads them just for strokes.
// Shade multiplies the widget's colour: below 1 darkens, above 1 brightens.
IconPart Fill(Points points, float shade = 1.0f) {
    return IconPart{std::move(points), false, 0.0f, false, shade};
}

IconPart Stroke(Points points, float width, bool closed = false, float shade = 1.0f) {
    return IconPart{std::move(points), true, width, closed, shade};
}

std::vector<IconPart> MakeSpeaker() {
    return {Fill({{-0.42f, -0.14f},
                  {-0.2f, -0.14f},
                  {0.06f, -0.38f},
                  {0.06f, 0.38f},
                  {-0.2f, 0.14f},
                  {-0.42f, 0.14f}}),
            Stroke({{0.18f, -0.16f}, {0.25f, 0.0f}, {0.18f, 0.16f}}, 0.07f),
            Stroke({{0.28f, -0.3f}, {0.4f, 0.0f}, {0.28f, 0.3f}}, 0.07f)};
}

// Each stem starts at the height of its head's centre and overlaps the head's right edge. The left
// head reaches x = -0.2 + 0.14 = -0.06 and its stem begins at -0.09, so no gap shows.
std::vector<IconPart> MakeNote() {
    Points left = Circle({-0.2f, -0.26f}, 0.14f);
    Points right = Circle({0.24f, -0.18f}, 0.14f);
    return {Fill(left), Fill(right), Fill(Box(-0.09f, -0.26f, -0.01f, 0.36f)),
            Fill(Box(0.35f, -0.18f, 0.43f, 0.44f)),
            Fill({{-0.09f, 0.26f}, {0.43f, 0.36f}, {0.43f, 0.46f}, {-0.09f, 0.36f}})};
}

std::vector<IconPart> MakeVideo() {
    return {Fill(Box(-0.44f, -0.26f, 0.16f, 0.26f)),
            Fill({{0.2f, -0.04f}, {0.44f, -0.22f}, {0.44f, 0.22f}, {0.2f, 0.04f}}),
            Fill({{-0.22f, -0.13f}, {-0.22f, 0.13f}, {-0.02f, 0.0f}}, 0.35f)};
}

std::vector<IconPart> MakeChest() {
    return {Fill(Box(-0.42f, -0.36f, 0.42f, 0.06f), 0.75f),
            Fill({{-0.42f, 0.06f}, {-0.36f, 0.3f}, {0.36f, 0.3f}, {0.42f, 0.06f}}),
            Fill(Box(-0.42f, 0.02f, 0.42f, 0.1f), 0.45f),
            Fill(Box(-0.08f, -0.12f, 0.08f, 0.14f), 1.25f)};
}

std::vector<IconPart> MakeWheel() {
    std::vector<IconPart> parts{Stroke(Circle({0, 0}, 0.4f, 32), 0.1f, true)};
    for (int i = 0; i < 4; ++i) {
        // Angles of 0, 45, 90 and 135 degrees are enough, since a stroke from -d to d passes
        // through the centre and makes two of the eight spokes. Their ends at 0.36 lie inside the
        // ring, whose inner edge is at 0.4 - 0.05 = 0.35.
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 4.0f;
        const glm::vec2 d{0.36f * std::cos(a), 0.36f * std::sin(a)};
        parts.push_back(Stroke({-d, d}, 0.07f));
    }
    // The hub comes last, to cover the crossing of the spokes.
    parts.push_back(Fill(Circle({0, 0}, 0.1f), 1.2f));
    return parts;
}

std::vector<IconPart> MakePiggy() {
    return {Fill(Circle({0.0f, -0.02f}, 0.34f, 28)),
            Fill({{0.22f, 0.22f}, {0.3f, 0.42f}, {0.38f, 0.18f}}),
            Fill(Box(-0.46f, -0.1f, -0.28f, 0.08f)),
            Fill(Box(-0.2f, -0.44f, -0.08f, -0.24f)),
            Fill(Box(0.1f, -0.44f, 0.22f, -0.24f)),
            Fill(Box(-0.1f, 0.24f, 0.14f, 0.3f), 0.4f)};
}

std::vector<IconPart> MakeBag() {
    return {
        Fill({{-0.36f, -0.4f}, {0.36f, -0.4f}, {0.3f, 0.18f}, {-0.3f, 0.18f}}),
        Stroke({{-0.16f, 0.16f}, {-0.14f, 0.34f}, {0.0f, 0.42f}, {0.14f, 0.34f}, {0.16f, 0.16f}},
               0.07f)};
}

std::vector<IconPart> MakeGrid() {
    std::vector<IconPart> parts;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells 0.22 wide at steps of 0.29 leave gaps of 0.07 and span -0.4 to -0.4 + 0.58 +
            // 0.22 = 0.4, which keeps the grid centred.
            const float x = -0.4f + 0.29f * static_cast<float>(col);
            const float y = -0.4f + 0.29f * static_cast<float>(row);
            parts.push_back(Fill(Box(x, y, x + 0.22f, y + 0.22f)));
        }
    }
    return parts;
}

std::vector<IconPart> MakePointer() {
    return {Fill({{-0.3f, 0.4f}, {0.3f, 0.4f}, {0.0f, -0.42f}}),
            Fill({{-0.16f, 0.3f}, {0.16f, 0.3f}, {0.0f, -0.14f}}, 1.3f)};
}

std::vector<IconPart> MakeThumb() {
    return {Fill(Box(-0.44f, -0.4f, -0.22f, 0.12f)), Fill({{-0.16f, -0.4f},
                                                           {0.3f, -0.4f},
                                                           {0.42f, -0.02f},
                                                           {0.38f, 0.14f},
                                                           {0.06f, 0.14f},
                                                           {0.1f, 0.4f},
                                                           {-0.02f, 0.44f},
                                                           {-0.16f, 0.12f}})};
}

}  // namespace

std::span<const IconPart> GlyphParts(Glyph glyph) {
    // The glyph's value is the index, so this list must keep the order of the enum: Glyph::Wheel
    // is 4 and MakeWheel stands fifth. The lists are static, built on the first call, so the
    // returned spans stay valid after it.
    static const std::vector<IconPart> kParts[] = {
        MakeSpeaker(), MakeNote(), MakeVideo(), MakeChest(),   MakeWheel(),
        MakePiggy(),   MakeBag(),  MakeGrid(),  MakePointer(), MakeThumb()};
    return kParts[static_cast<int>(glyph)];
}

void UiGlyph::SetGlyph(Glyph glyph) {
    const std::span<const IconPart> source = GlyphParts(glyph);
    // Replaces the earlier parts with a copy, so changing a widget's parts leaves the shared lists
    // alone.
    parts.assign(source.begin(), source.end());
}

void UiGlyph::OnPaint(const platform::UiPaintContext& context) const {
    const platform::UiFrame& frame = context.frame;
    // Scaling by the shorter side keeps the picture undistorted. In a rectangle of 200 by 100 the
    // side is 100, so a coordinate of 0.5 lands 50 from the middle.
    const float side = std::min(frame.size.x, frame.size.y);
    // The unit box sits centred on the rectangle; the frame's map turns it with the rectangle.
    const glm::vec2 middle = frame.localMin() + frame.size * 0.5f;
    auto project = [&](const IconPart& part) {
        std::vector<glm::vec2> points;
        points.reserve(part.points.size());
        for (const glm::vec2& p : part.points) {
            points.push_back(frame.toScreen.Apply(middle + p * side));
        }
        return points;
    };
    // The points pass through toScreen but stroke widths do not, so they need their own factor
    // from the unit box to pixels.
    const float pixels = side * frame.pixelsPerUnit();
    for (const IconPart& part : parts) {
        // A shade above 1, such as the 1.25 on the chest, can push a channel past 1, so each is
        // capped. Alpha is left as it is.
        const platform::Color base(std::min(1.0f, color.r * part.shade),
                                   std::min(1.0f, color.g * part.shade),
                                   std::min(1.0f, color.b * part.shade), color.a);
        platform::DrawCommand command;
        command.points = project(part);
        command.color = Shade(base, context);
        if (part.stroke) {
            command.kind = platform::DrawKind::Polyline;
            command.lineWidth = part.width * pixels;
            command.closed = part.closed;
            command.roundCaps = true;
        } else {
            command.kind = platform::DrawKind::Polygon;
        }
        context.Add(std::move(command));
    }
}

}  // namespace tilematch
