/*
 * Turns arcs, rounded rectangles and ellipses into points appended to the caller's vector, leaving
 * what it already holds. ArcSegments chooses the number of chords, and the other functions space
 * their points evenly in angle by it. For unequal radii the larger one decides the count.
 */
#include "platform/render/path_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace platform {

int ArcSegments(float radius, float sweepRadians, float tolerance) {
    const float r = std::abs(radius);
    const float sweep = std::abs(sweepRadians);
    if (r <= tolerance || sweep <= 0.0f) {
        return 1;
    }
    // A chord over angle s strays from the circle by r * (1 - cos(s / 2)); setting that to the
    // tolerance gives this step. Radius 50 with tolerance 0.25 gives about 0.2 radians, so a full
    // circle takes 32 chords.
    const float step = 2.0f * std::acos(1.0f - tolerance / r);
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), 1, 256);
}

void AppendArc(std::vector<glm::vec2>& out, glm::vec2 center, glm::vec2 radii, float startRadians,
               float sweepRadians, float tolerance) {
    const int n = ArcSegments(std::max(radii.x, radii.y), sweepRadians, tolerance);
    for (int i = 0; i <= n; ++i) {
        const float a = startRadians + sweepRadians * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(center + glm::vec2(std::cos(a) * radii.x, std::sin(a) * radii.y));
    }
}

void AppendRoundedRect(std::vector<glm::vec2>& out, glm::vec2 size, float radius, float tolerance) {
    const glm::vec2 half = glm::abs(size) * 0.5f;
    // A 10 by 4 rectangle with radius 5 is held to radius 2, which makes its short sides half
    // circles.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    if (r <= 0.0f) {
        out.insert(out.end(),
                   {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
        return;
    }
    constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
    const glm::vec2 inner = half - glm::vec2(r);
    // Corners in order of increasing angle; a corner whose arc meets the next one exactly (a
    // capsule) would repeat a point, which the tessellator drops.
    const glm::vec2 centers[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    for (int c = 0; c < 4; ++c) {
        AppendArc(out, centers[c], {r, r}, kQuarter * static_cast<float>(c), kQuarter, tolerance);
    }
}

void AppendEllipse(std::vector<glm::vec2>& out, glm::vec2 size, float tolerance) {
    const glm::vec2 radii = glm::abs(size) * 0.5f;
    const float full = 2.0f * std::numbers::pi_v<float>;
    // For a radius within the tolerance ArcSegments returns 1, which would leave a single point;
    // the minimum of 8 keeps a closed shape.
    const int n = std::max(ArcSegments(std::max(radii.x, radii.y), full, tolerance), 8);
    for (int i = 0; i < n; ++i) {
        const float a = full * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
}

}  // namespace platform
