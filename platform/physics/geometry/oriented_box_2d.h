#pragma once

#include <glm/vec2.hpp>

namespace platform {

// A rectangle in the screen (x, y) plane: centre, unit axes and half extents along them.
struct OrientedBox2D {
    glm::vec2 center{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};
    glm::vec2 halfExtents{0.5f};
};

struct Bounds2D {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// Points on the edge count as inside.
[[nodiscard]] bool ContainsPoint(const OrientedBox2D& box, const glm::vec2& point);
// Separating-axis test; rectangles that only share an edge do not overlap, so neighbouring tiles
// of a grid stay apart.
[[nodiscard]] bool BoxesOverlap(const OrientedBox2D& a, const OrientedBox2D& b);
[[nodiscard]] Bounds2D BoundsOf(const OrientedBox2D& box);

}  // namespace platform
