/*
 * Holds the shapes of the icons as filled polygons and stroked lines in a unit box with y up.
 * Small helpers turn circles, rounded boxes, arcs and curves into point lists, Build assembles the
 * pieces of one icon, and IconParts keeps the results for the whole enum in a table. Pieces are
 * listed in painting order, so later ones cover earlier ones, and a lower shade darkens details
 * laid on top. The table and the names are both indexed by the enum's value, so their order must
 * agree with it.
 */
#include "platform/render/icons.h"

#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/render/path_points.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTolerance = 0.004f;  // box units: a quarter pixel on a 64-pixel icon

float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// AppendEllipse takes full width and height, hence 2r; its points lie around the origin and are
// then moved to c.
std::vector<glm::vec2> Circle(glm::vec2 c, float r) {
    std::vector<glm::vec2> p;
    AppendEllipse(p, {2.0f * r, 2.0f * r}, kTolerance);
    for (glm::vec2& q : p) {
        q += c;
    }
    return p;
}

std::vector<glm::vec2> RoundRect(glm::vec2 c, glm::vec2 size, float r) {
    std::vector<glm::vec2> p;
    AppendRoundedRect(p, size, r, kTolerance);
    for (glm::vec2& q : p) {
        q += c;
    }
    return p;
}

// The sign of toDegrees - fromDegrees sets the direction: 180 to 0 sweeps -180 and passes over the
// top.
std::vector<glm::vec2> Arc(glm::vec2 c, float r, float fromDegrees, float toDegrees) {
    std::vector<glm::vec2> p;
    AppendArc(p, c, {r, r}, Radians(fromDegrees), Radians(toDegrees - fromDegrees), kTolerance);
    return p;
}

// Samples the cubic Bezier with end points a and d and control points b and c at 24 equal steps of
// t. When out already ends at a, the first sample is left out, so the joined path holds no
// zero-length edge.
void AppendCubic(std::vector<glm::vec2>& out, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    constexpr int kSteps = 24;
    const bool repeatsLast = !out.empty() && glm::distance(out.back(), a) < 1e-6f;
    for (int i = repeatsLast ? 1 : 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float u = 1.0f - t;
        out.push_back(u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d);
    }
}

// Rounds each corner of a convex polygon with an arc of radius r.
std::vector<glm::vec2> RoundCorners(const std::vector<glm::vec2>& corners, float r) {
    std::vector<glm::vec2> out;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 p = corners[i];
        const glm::vec2 u = glm::normalize(corners[(i + n - 1) % n] - p);
        const glm::vec2 v = glm::normalize(corners[(i + 1) % n] - p);
        // Half the angle between the two edges. Rounding can push the dot product just past 1,
        // where acos gives NaN, so it is clamped first.
        const float half = std::acos(glm::clamp(glm::dot(u, v), -1.0f, 1.0f)) * 0.5f;
        // The circle touching both edges has its centre r / sin(half) along the bisector and meets
        // each edge r / tan(half) from the corner. For a right angle and r = 0.06 that is about
        // 0.085 and 0.06. Each edge must be long enough for the tangent lengths at both its ends,
        // or the arcs cross.
        const glm::vec2 centre = p + glm::normalize(u + v) * (r / std::sin(half));
        const glm::vec2 from = p + u * (r / std::tan(half)) - centre;
        const glm::vec2 to = p + v * (r / std::tan(half)) - centre;
        const float a0 = std::atan2(from.y, from.x);
        // atan2 jumps at 180 degrees, so the difference is brought into -180..180 to take the
        // short way round: from 170 to -170 gives -340, which becomes 20.
        float sweep = std::atan2(to.y, to.x) - a0;
        while (sweep > kPi)
            sweep -= 2.0f * kPi;
        while (sweep < -kPi)
            sweep += 2.0f * kPi;
        AppendArc(out, centre, {r, r}, a0, sweep, kTolerance);
    }
    return out;
}

// The points turned about the box's centre, counter-clockwise.
std::vector<glm::vec2> Turned(std::vector<glm::vec2> points, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    for (glm::vec2& p : points) {
        p = {c * p.x - s * p.y, s * p.x + c * p.y};
    }
    return points;
}

// The values are given by position, so they must follow the order of IconPart's fields.
IconPart Fill(std::vector<glm::vec2> points, float shade = 1.0f) {
    return {std::move(points), false, 0.0f, false, shade};
}

IconPart Stroke(std::vector<glm::vec2> points, float width, bool closed = false,
                float shade = 1.0f) {
    return {std::move(points), true, width, closed, shade};
}

// Ten points 36 degrees apart, starting straight up and alternating between the outer and inner
// radius, which gives five tips and a concave outline.
std::vector<glm::vec2> StarPoints(glm::vec2 c, float outer, float inner) {
    std::vector<glm::vec2> p;
    for (int k = 0; k < 10; ++k) {
        const float a = Radians(90.0f + 36.0f * static_cast<float>(k));
        const float r = k % 2 == 0 ? outer : inner;
        p.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return p;
}

std::vector<IconPart> Build(Icon icon) {
    switch (icon) {
        case Icon::Star:
            // The lower tips reach 0.405 below the centre; lowering it evens the margins.
            return {Fill(StarPoints({0.0f, -0.048f}, 0.5f, 0.22f))};
        case Icon::Heart: {
            std::vector<glm::vec2> p;
            // 72 samples lie 5 degrees apart; one at 360 would repeat the first.
            for (int i = 0; i < 72; ++i) {
                const float t = 2.0f * kPi * static_cast<float>(i) / 72.0f;
                const float s = std::sin(t);
                const float x = 16.0f * s * s * s;
                const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) -
                                2.0f * std::cos(3 * t) - std::cos(4 * t);
                // The raw curve runs from y = -17 at the bottom point to about 11.9 at the lobes.
                // Adding 2.5 roughly centres that height, and dividing by 34 fits it into the box:
                // the point lands at -14.5 / 34 = -0.43, the sides at 16 / 34 = 0.47.
                p.push_back({x / 34.0f, (y + 2.5f) / 34.0f});
            }
            return {Fill(std::move(p))};
        }
        case Icon::Check:
            return {Stroke({{-0.33f, 0.02f}, {-0.1f, -0.23f}, {0.35f, 0.25f}}, 0.15f)};
        case Icon::Cross:
            return {Stroke({{-0.27f, -0.27f}, {0.27f, 0.27f}}, 0.15f),
                    Stroke({{-0.27f, 0.27f}, {0.27f, -0.27f}}, 0.15f)};
        case Icon::Arrow:
            return {Fill({{-0.4f, 0.1f},
                          {0.04f, 0.1f},
                          {0.04f, 0.3f},
                          {0.42f, 0.0f},
                          {0.04f, -0.3f},
                          {0.04f, -0.1f},
                          {-0.4f, -0.1f}})};
        case Icon::Play:
            return {Fill(RoundCorners({{-0.24f, 0.36f}, {0.4f, 0.0f}, {-0.24f, -0.36f}}, 0.06f))};
        case Icon::Pause:
            return {Fill(RoundRect({-0.16f, 0.0f}, {0.18f, 0.66f}, 0.05f)),
                    Fill(RoundRect({0.16f, 0.0f}, {0.18f, 0.66f}, 0.05f))};
        case Icon::Home:
            return {Fill({{0.0f, 0.44f},
                          {0.46f, 0.04f},
                          {0.32f, 0.04f},
                          {0.32f, -0.42f},
                          {0.09f, -0.42f},
                          {0.09f, -0.16f},
                          {-0.09f, -0.16f},
                          {-0.09f, -0.42f},
                          {-0.32f, -0.42f},
                          {-0.32f, 0.04f},
                          {-0.46f, 0.04f}})};
        // The ring is a stroke so that the middle stays open. It covers radii 0.16 to 0.32, and
        // the teeth start at 0.28, inside it, so no gap shows between them.
        case Icon::Gear: {
            std::vector<IconPart> parts{Stroke(Circle({0.0f, 0.0f}, 0.24f), 0.16f, true)};
            for (int k = 0; k < 8; ++k) {
                const float a = Radians(45.0f * static_cast<float>(k));
                const glm::vec2 out{std::cos(a), std::sin(a)};
                const glm::vec2 side{-out.y, out.x};
                parts.push_back(Fill({out * 0.28f - side * 0.09f, out * 0.46f - side * 0.06f,
                                      out * 0.46f + side * 0.06f, out * 0.28f + side * 0.09f}));
            }
            return parts;
        }
        // The shackle goes up the left side, over the arc and down the right. Its legs end at y =
        // -0.02, below the body's top edge at 0.08, so the body must be painted after it, and the
        // darker keyhole after the body.
        case Icon::Lock: {
            std::vector<glm::vec2> shackle{{-0.19f, -0.02f}};
            const std::vector<glm::vec2> top = Arc({0.0f, 0.15f}, 0.19f, 180.0f, 0.0f);
            shackle.insert(shackle.end(), top.begin(), top.end());
            shackle.push_back({0.19f, -0.02f});
            return {Stroke(std::move(shackle), 0.1f),
                    Fill(RoundRect({0.0f, -0.17f}, {0.64f, 0.5f}, 0.09f)),
                    Fill(Circle({0.0f, -0.12f}, 0.065f), 0.55f),
                    Fill(RoundRect({0.0f, -0.23f}, {0.06f, 0.14f}, 0.02f), 0.55f)};
        }
        case Icon::Coin:
            return {Fill(Circle({0.0f, 0.0f}, 0.46f)),
                    Stroke(Circle({0.0f, 0.0f}, 0.35f), 0.05f, true, 0.78f),
                    Fill(StarPoints({0.0f, -0.02f}, 0.2f, 0.09f), 0.78f)};
        case Icon::Undo: {
            const glm::vec2 centre{0.06f, -0.06f};
            const float r = 0.3f;
            const float startDegrees = 150.0f;
            const glm::vec2 start = centre + r * glm::vec2(std::cos(Radians(startDegrees)),
                                                           std::sin(Radians(startDegrees)));
            // Direction of travel beyond the start, continuing the turn the arc makes.
            const glm::vec2 ahead{-std::sin(Radians(startDegrees)),
                                  std::cos(Radians(startDegrees))};
            const glm::vec2 side{-ahead.y, ahead.x};
            // The line stops at 142 degrees, about 0.042 before start, and gives way to the
            // arrowhead, whose base lies 0.03 behind start and whose tip lies 0.17 ahead.
            return {Stroke(Arc(centre, r, -70.0f, startDegrees - 8.0f), 0.11f),
                    Fill({start + ahead * 0.17f, start - side * 0.16f - ahead * 0.03f,
                          start + side * 0.16f - ahead * 0.03f})};
        }
        // Each middle control point shares its height with the nearer end, so both curves leave
        // and arrive level. They end at x = 0.3, inside heads that begin at 0.26.
        case Icon::Shuffle: {
            std::vector<glm::vec2> down;
            AppendCubic(down, {-0.42f, 0.22f}, {-0.08f, 0.22f}, {0.0f, -0.22f}, {0.3f, -0.22f});
            std::vector<glm::vec2> up;
            AppendCubic(up, {-0.42f, -0.22f}, {-0.08f, -0.22f}, {0.0f, 0.22f}, {0.3f, 0.22f});
            return {Stroke(std::move(down), 0.09f), Stroke(std::move(up), 0.09f),
                    Fill({{0.46f, 0.22f}, {0.26f, 0.36f}, {0.26f, 0.08f}}),
                    Fill({{0.46f, -0.22f}, {0.26f, -0.08f}, {0.26f, -0.36f}})};
        }
        case Icon::Bulb:
            return {Fill(Circle({0.0f, 0.12f}, 0.3f)),
                    Fill({{-0.17f, -0.04f}, {0.17f, -0.04f}, {0.12f, -0.23f}, {-0.12f, -0.23f}}),
                    Fill(RoundRect({0.0f, -0.29f}, {0.27f, 0.075f}, 0.035f), 0.7f),
                    Fill(RoundRect({0.0f, -0.39f}, {0.2f, 0.075f}, 0.035f), 0.7f)};
        case Icon::Plus:
            return {Fill(RoundRect({0.0f, 0.0f}, {0.19f, 0.72f}, 0.06f)),
                    Fill(RoundRect({0.0f, 0.0f}, {0.72f, 0.19f}, 0.06f))};
        // One outline traced clockwise from the mouth: right shoulder, right bottom corner, left
        // bottom corner, left shoulder. The sides and base are straight joins between those runs,
        // so the runs must be appended in this order; closing the stroke supplies the left side of
        // the neck.
        case Icon::Bottle: {
            std::vector<glm::vec2> p{{-0.12f, 0.47f}, {0.12f, 0.47f}};
            AppendCubic(p, {0.12f, 0.26f}, {0.12f, 0.14f}, {0.3f, 0.16f}, {0.3f, 0.02f});
            const std::vector<glm::vec2> rightBottom = Arc({0.16f, -0.33f}, 0.14f, 0.0f, -90.0f);
            p.insert(p.end(), rightBottom.begin(), rightBottom.end());
            const std::vector<glm::vec2> leftBottom = Arc({-0.16f, -0.33f}, 0.14f, -90.0f, -180.0f);
            p.insert(p.end(), leftBottom.begin(), leftBottom.end());
            std::vector<glm::vec2> shoulder;
            AppendCubic(shoulder, {-0.3f, 0.02f}, {-0.3f, 0.16f}, {-0.12f, 0.14f}, {-0.12f, 0.26f});
            p.insert(p.end(), shoulder.begin(), shoulder.end());
            return {Stroke(std::move(p), 0.05f, true)};
        }
        // Laid out upright, then all three pieces are turned clockwise by the same 40 degrees to
        // stay aligned; the head's centre moves from (0, 0.24) to about (0.15, 0.18).
        case Icon::Hammer:
            return {Fill(Turned(RoundRect({0.0f, -0.13f}, {0.13f, 0.6f}, 0.05f), -40.0f), 0.7f),
                    Fill(Turned(RoundRect({0.0f, 0.24f}, {0.6f, 0.24f}, 0.05f), -40.0f)),
                    Fill(Turned(RoundRect({0.0f, 0.24f}, {0.08f, 0.24f}, 0.02f), -40.0f), 0.75f)};
        case Icon::Cone: {
            // A stripe across the cone between heights y0 and y1.
            auto band = [](float y0, float y1) {
                // Half the cone's width at height y: 0.28 at y = -0.32, shrinking to 0.067 at
                // 0.44. Body and stripes share it, so the stripes end on the sloping sides.
                auto half = [](float y) { return 0.28f - (y + 0.32f) * 0.28f; };
                return std::vector<glm::vec2>{
                    {-half(y0), y0}, {half(y0), y0}, {half(y1), y1}, {-half(y1), y1}};
            };
            return {Fill(RoundRect({0.0f, -0.38f}, {0.8f, 0.12f}, 0.04f), 0.75f),
                    Fill(RoundCorners(band(-0.32f, 0.44f), 0.03f)),
                    Fill(band(-0.12f, -0.01f), 0.55f), Fill(band(0.12f, 0.22f), 0.55f)};
        }
        // Limbs share their joints: both legs start at (-0.03, -0.06) and both arms at (0.01,
        // 0.12), so moving a joint means changing each stroke that uses it.
        case Icon::Walker:
            return {Fill(Circle({0.05f, 0.34f}, 0.1f)),
                    Stroke({{0.03f, 0.17f}, {-0.03f, -0.06f}}, 0.15f),
                    Stroke({{-0.03f, -0.06f}, {-0.2f, -0.39f}}, 0.1f),
                    Stroke({{-0.03f, -0.06f}, {0.09f, -0.2f}, {0.15f, -0.4f}}, 0.1f),
                    Stroke({{0.01f, 0.12f}, {-0.15f, -0.02f}}, 0.09f),
                    Stroke({{0.01f, 0.12f}, {0.15f, 0.03f}, {0.24f, -0.07f}}, 0.09f)};
        // Turned works about the box's centre, not the thumb's own, so besides tilting the thumb
        // it carries its centre from (-0.24, 0.1) to about (-0.26, -0.01).
        case Icon::Hand:
            return {Fill(RoundRect({-0.06f, -0.2f}, {0.16f, 0.48f}, 0.08f)),
                    Fill(RoundRect({0.05f, 0.16f}, {0.5f, 0.44f}, 0.13f)),
                    Fill(Turned(RoundRect({-0.24f, 0.1f}, {0.13f, 0.28f}, 0.06f), 25.0f)),
                    Stroke({{0.04f, 0.0f}, {0.04f, 0.14f}}, 0.03f, false, 0.7f),
                    Stroke({{0.16f, 0.0f}, {0.16f, 0.14f}}, 0.03f, false, 0.7f)};
    }
    return {};
}

}  // namespace

std::span<const IconPart> IconParts(Icon icon) {
    // Built for all icons on the first call, which C++ runs once even when threads race, and not
    // changed afterwards, so the returned spans stay valid until the program shuts down.
    static const auto table = [] {
        std::array<std::vector<IconPart>, kIconCount> built;
        for (int i = 0; i < kIconCount; ++i) {
            built[static_cast<size_t>(i)] = Build(static_cast<Icon>(i));
        }
        return built;
    }();
    const int index = static_cast<int>(icon);
    if (index < 0 || index >= kIconCount) {
        return {};
    }
    return table[static_cast<size_t>(index)];
}

std::string_view IconName(Icon icon) {
    // Same order as the enum. A new icon needs its name at the matching place; a missing entry at
    // the end would leave an empty name rather than fail to build.
    static constexpr std::string_view kNames[kIconCount] = {
        "star", "heart", "check",   "cross", "arrow", "play",   "pause",  "home", "gear",   "lock",
        "coin", "undo",  "shuffle", "bulb",  "plus",  "bottle", "hammer", "cone", "walker", "hand"};
    const int index = static_cast<int>(icon);
    return index >= 0 && index < kIconCount ? kNames[index] : std::string_view("?");
}

}  // namespace platform
