/*
 * Builds the symbols as outlines in a unit box with y up and turns them into draw commands in
 * target pixels, white with a dark rim. The first call to ColourSymbolParts builds the whole table
 * of shapes, and later calls only read it. ColourSymbolRenderer::Record projects its object's
 * position, converts its size to pixels and hands both to AddColourSymbol, which scales, flips and
 * turns the stored points. The colour-blind palette is a separate lookup that the drawing here
 * does not use.
 */
#include "platform/render/colour_symbols.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/path_points.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTolerance = 0.004f;  // box units: a quarter pixel on a 64-pixel symbol
// The dark rim, in box units: wide enough to part a white symbol from a pale colour.
constexpr float kRim = 0.075f;
const Color kInk = Color::White();
const Color kRimColour = Color(0.08f, 0.09f, 0.11f, 0.9f);

// Angles run counter-clockwise from +x because the box has y up, so 90 degrees is the top.
glm::vec2 Polar(float degrees, float radius) {
    const float a = degrees * kPi / 180.0f;
    return {std::cos(a) * radius, std::sin(a) * radius};
}

std::vector<glm::vec2> Regular(int corners, float radius, float firstDegrees) {
    std::vector<glm::vec2> p;
    for (int k = 0; k < corners; ++k) {
        p.push_back(Polar(firstDegrees + 360.0f * static_cast<float>(k) / corners, radius));
    }
    return p;
}

std::vector<glm::vec2> Offset(std::vector<glm::vec2> p, glm::vec2 by) {
    for (glm::vec2& q : p) {
        q += by;
    }
    return p;
}

// The sign of the sweep sets the direction: MoonShape passes a negative one to walk its inner edge
// back clockwise.
std::vector<glm::vec2> CircleArc(glm::vec2 c, float r, float fromDegrees, float sweepDegrees) {
    std::vector<glm::vec2> p;
    AppendArc(p, c, {r, r}, fromDegrees * kPi / 180.0f, sweepDegrees * kPi / 180.0f, kTolerance);
    return p;
}

// A plus of arms `half` long and `width` wide, turned by degrees.
std::vector<glm::vec2> PlusShape(float half, float width, float degrees) {
    const float w = width * 0.5f;
    // The outline runs counter-clockwise from the inner corner at the upper right, with w as half
    // the arm's width. The points must stay in walking order, or the edges would cross.
    const std::vector<glm::vec2> corners{{w, w},     {w, half},   {-w, half}, {-w, w},
                                         {-half, w}, {-half, -w}, {-w, -w},   {-w, -half},
                                         {w, -half}, {w, -w},     {half, -w}, {half, w}};
    const float a = degrees * kPi / 180.0f;
    std::vector<glm::vec2> p;
    for (glm::vec2 q : corners) {
        p.push_back({q.x * std::cos(a) - q.y * std::sin(a), q.x * std::sin(a) + q.y * std::cos(a)});
    }
    return p;
}

std::vector<glm::vec2> HeartShape() {
    std::vector<glm::vec2> p;
    for (int i = 0; i < 72; ++i) {
        // Step 36 is t = pi, the bottom tip. Its neighbours, steps 35 and 37, lie only about
        // 0.0006 apart at y = -0.436, so the heart still looks pointed without it.
        if (i == 36) {
            continue;  // the cusp: a rim drawn inside the edge would split there
        }
        const float t = 2.0f * kPi * static_cast<float>(i) / 72.0f;
        const float s = std::sin(t);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y runs from -17 to about 11.9, so adding 2.5 centres it and dividing by 33
        // gives about -0.44 to 0.44. The width becomes 16 / 33, about 0.485 to each side.
        p.push_back({16.0f * s * s * s / 33.0f, (y + 2.5f) / 33.0f});
    }
    return p;
}

// A drop: the lower part of a circle and two straight sides meeting in a point on top.
std::vector<glm::vec2> DropShape() {
    const glm::vec2 c{0.0f, -0.13f};
    const float r = 0.3f;
    std::vector<glm::vec2> p{{0.0f, 0.47f}};
    // The tip is 0.6 above the centre, twice the radius, so the straight sides touch the circle 60
    // degrees either side of its top, at 150 and 30 degrees. The arc sweeps 240 degrees between
    // them through the bottom. Moving the tip or changing r needs new angles, or the sides meet
    // the circle in a kink.
    const std::vector<glm::vec2> arc = CircleArc(c, r, 150.0f, 240.0f);
    p.insert(p.end(), arc.begin(), arc.end());
    return p;
}

// A crescent: the outer circle's left side and, back again, the left side of a circle that
// crosses it at the horns.
std::vector<glm::vec2> MoonShape() {
    constexpr float kHorn = 50.0f;  // degrees above and below the outer circle's right
    std::vector<glm::vec2> p = CircleArc({0.0f, 0.0f}, 0.42f, kHorn, 360.0f - 2.0f * kHorn);
    const glm::vec2 innerCentre{0.36f, 0.0f};
    // The inner circle's radius and angles come from the upper horn, so both circles meet there
    // exactly. Here the horn is about (-0.09, 0.32) from the inner centre, giving r of 0.334 and a
    // of 106 degrees; the arc then runs from 254 degrees back to 106, through the left side.
    const glm::vec2 horn = p.front() - innerCentre;
    const float r = std::sqrt(horn.x * horn.x + horn.y * horn.y);
    const float a = std::atan2(horn.y, horn.x) * 180.0f / kPi;
    const std::vector<glm::vec2> inner =
        CircleArc(innerCentre, r, 360.0f - a, -(360.0f - 2.0f * a));
    // Both ends of the inner arc are the horns, which the outer arc already holds, so they are
    // left out to avoid doubled points.
    p.insert(p.end(), inner.begin() + 1, inner.end() - 1);
    // The crescent spans about -0.42 to 0.27 in x, and the shift brings it to -0.34 to 0.35, near
    // the middle of the box.
    return Offset(std::move(p), {0.08f, 0.0f});
}

// A part with stroke off; AddColourSymbol reads width and closed only for stroked parts.
IconPart Fill(std::vector<glm::vec2> points) {
    return {std::move(points), false, 0.0f, false, 1.0f};
}

std::vector<IconPart> Build(ColourSymbol symbol) {
    switch (symbol) {
        case ColourSymbol::Circle: {
            std::vector<glm::vec2> p;
            AppendEllipse(p, {0.8f, 0.8f}, kTolerance);
            return {Fill(std::move(p))};
        }
        case ColourSymbol::Square: {
            std::vector<glm::vec2> p;
            AppendRoundedRect(p, {0.72f, 0.72f}, 0.08f, kTolerance);
            return {Fill(std::move(p))};
        }
        case ColourSymbol::Triangle:
            return {Fill(Offset(Regular(3, 0.5f, 90.0f), {0.0f, -0.08f}))};
        case ColourSymbol::Star: {
            std::vector<glm::vec2> p;
            // Even steps are the tips and odd ones the notches, 36 degrees apart from the top. The
            // shift below evens out the height: the top tip goes from 0.52 to 0.47 and the lowest
            // tips from -0.42 to -0.47.
            for (int k = 0; k < 10; ++k) {
                p.push_back(Polar(90.0f + 36.0f * static_cast<float>(k), k % 2 ? 0.23f : 0.52f));
            }
            return {Fill(Offset(std::move(p), {0.0f, -0.05f}))};
        }
        case ColourSymbol::Cross:
            return {Fill(PlusShape(0.5f, 0.24f, 45.0f))};
        case ColourSymbol::Diamond:
            return {Fill({{0.0f, 0.5f}, {-0.36f, 0.0f}, {0.0f, -0.5f}, {0.36f, 0.0f}})};
        case ColourSymbol::Heart:
            return {Fill(HeartShape())};
        case ColourSymbol::Drop:
            return {Fill(DropShape())};
        case ColourSymbol::Ring: {
            std::vector<glm::vec2> p;
            AppendEllipse(p, {0.62f, 0.62f}, kTolerance);
            return {{std::move(p), true, 0.17f, true, 1.0f}};
        }
        case ColourSymbol::Bar: {
            std::vector<glm::vec2> p;
            AppendRoundedRect(p, {0.86f, 0.3f}, 0.08f, kTolerance);
            return {Fill(std::move(p))};
        }
        case ColourSymbol::Plus:
            return {Fill(PlusShape(0.44f, 0.26f, 0.0f))};
        case ColourSymbol::Moon:
            return {Fill(MoonShape())};
        case ColourSymbol::Hourglass:
            // The waist is kept 0.12 wide, so the outline does not cross itself in the middle.
            return {Fill({{-0.36f, 0.44f},
                          {0.36f, 0.44f},
                          {0.06f, 0.0f},
                          {0.36f, -0.44f},
                          {-0.36f, -0.44f},
                          {-0.06f, 0.0f}})};
        case ColourSymbol::Chevron:
            return {Fill({{0.0f, 0.42f},
                          {0.48f, -0.06f},
                          {0.48f, -0.4f},
                          {0.0f, 0.08f},
                          {-0.48f, -0.4f},
                          {-0.48f, -0.06f}})};
        case ColourSymbol::Bolt:
            return {Fill({{0.16f, 0.5f},
                          {-0.36f, -0.08f},
                          {-0.04f, -0.08f},
                          {-0.16f, -0.5f},
                          {0.36f, 0.1f},
                          {0.04f, 0.1f}})};
    }
    return {};
}

// Found by a search for the widest smallest gap (CIE76 in Lab) between any two colours, for
// normal sight and each simulated dichromacy, with the lightness kept between 28 and 93 so a
// white symbol with a dark rim reads on each. Ordered like the liquids of Water Sort.
constexpr std::array<uint32_t, kColourBlindPaletteSize> kPalette{
    0xF27263, 0x136F95, 0xFFDA06, 0x20FFB7, 0x8E01F9, 0xC98F00,
    0xBEF4FF, 0xCD57FF, 0x774849, 0x981403, 0x472D97, 0xBBA9F3};

}  // namespace

ColourSymbol ColourSymbolAt(int index) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1,
    // then 14, then 14 (bolt), while 15 gives 0 (circle).
    const int wrapped = ((index % kColourSymbolCount) + kColourSymbolCount) % kColourSymbolCount;
    return static_cast<ColourSymbol>(wrapped);
}

std::string_view ColourSymbolName(ColourSymbol symbol) {
    // Indexed by the enum's value, so the names must keep its order.
    static constexpr std::string_view kNames[kColourSymbolCount] = {
        "circle", "square", "triangle", "star", "cross",     "diamond", "heart", "drop",
        "ring",   "bar",    "plus",     "moon", "hourglass", "chevron", "bolt"};
    const int index = static_cast<int>(symbol);
    return index >= 0 && index < kColourSymbolCount ? kNames[index] : std::string_view("?");
}

std::span<const IconPart> ColourSymbolParts(ColourSymbol symbol) {
    // A local static is initialised once, even with several threads calling, and the table is
    // const, so the spans handed out stay valid while the program runs.
    static const auto table = [] {
        std::array<std::vector<IconPart>, kColourSymbolCount> built;
        for (int i = 0; i < kColourSymbolCount; ++i) {
            built[static_cast<size_t>(i)] = Build(static_cast<ColourSymbol>(i));
        }
        return built;
    }();
    const int index = static_cast<int>(symbol);
    // A value outside the enum gives an empty span, and AddColourSymbol then draws nothing.
    if (index < 0 || index >= kColourSymbolCount) {
        return {};
    }
    return table[static_cast<size_t>(index)];
}

Color ColourBlindPaletteColour(int index) {
    const int n = kColourBlindPaletteSize;
    return Color::Hex(kPalette[static_cast<size_t>(((index % n) + n) % n)]);
}

void AddColourSymbol(DrawList& out, ColourSymbol symbol, glm::vec2 center, float size,
                     float rotationDegrees) {
    const float radians = rotationDegrees * kPi / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    auto toScreen = [&](glm::vec2 p) {
        // The flip to y down comes before the turn, so positive degrees turn clockwise on the
        // screen. With size 64 and 90 degrees, the top point (0, 0.5) becomes (0, -32) and then
        // (32, 0), right of the centre.
        const glm::vec2 q{p.x * size, -p.y * size};
        return center + glm::vec2(q.x * c - q.y * s, q.x * s + q.y * c);
    };
    for (const IconPart& part : ColourSymbolParts(symbol)) {
        std::vector<glm::vec2> points;
        points.reserve(part.points.size());
        for (glm::vec2 p : part.points) {
            points.push_back(toScreen(p));
        }
        if (part.stroke) {
            // The rim is a wider line laid down first, so that the ink covers its middle: at size
            // 64 it is 20.5 pixels under 10.9, leaving 4.8 on each side. This call copies the
            // points because the next one moves them away.
            out.StrokePolyline(points, (part.width + 2.0f * kRim) * size, kRimColour, part.closed);
            out.StrokePolyline(std::move(points), part.width * size, kInk, part.closed);
            continue;
        }
        DrawCommand& cmd = out.FillPolygon(std::move(points), kInk);
        cmd.outlineWidth = kRim * size;
        cmd.outlineColor = kRimColour;
    }
}

void ColourSymbolRenderer::Record(const CameraView& view, DrawList& out) const {
    const glm::vec3 screen = view.WorldToScreen(object().position());
    // Only a perspective view drops symbols at or nearer than the near plane; an orthographic one
    // records them at any depth.
    if (view.perspective() && screen.z <= view.lens().nearClip) {
        return;
    }
    // The scale is taken at the object's depth, and no rotation is passed on, which keeps the
    // symbol upright.
    const float pixels = size * view.PixelsPerUnit(screen.z);
    AddColourSymbol(out, symbol, {screen.x, screen.y}, pixels);
}

}  // namespace platform
