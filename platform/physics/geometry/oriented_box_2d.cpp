/*
 * Tests rectangles in the plane by projecting them onto axes, which works only while axisX and
 * axisY have unit length.
 */
#include "platform/physics/geometry/oriented_box_2d.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/physics/geometry/box_queries.h"

namespace platform {
namespace {

constexpr float kEdgeTolerance = 1e-5f;

// Half the length of the box's shadow on the axis; the absolute values make the axis's sign
// irrelevant.
float Reach(const OrientedBox2D& box, const glm::vec2& axis) {
    return box.halfExtents.x * std::abs(glm::dot(box.axisX, axis)) +
           box.halfExtents.y * std::abs(glm::dot(box.axisY, axis));
}

}  // namespace

bool ContainsPoint(const OrientedBox2D& box, const glm::vec2& point) {
    const glm::vec2 d = point - box.center;
    return std::abs(glm::dot(d, box.axisX)) <= box.halfExtents.x + kEdgeTolerance &&
           std::abs(glm::dot(d, box.axisY)) <= box.halfExtents.y + kEdgeTolerance;
}

bool BoxesOverlap(const OrientedBox2D& a, const OrientedBox2D& b) {
    const glm::vec2 between = b.center - a.center;
    for (const glm::vec2& axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        // One separating axis is enough to decide. Two unit squares side by side with centres 1
        // apart have a combined reach of 0.5 + 0.5, so they count as apart.
        if (std::abs(glm::dot(between, axis)) >=
            Reach(a, axis) + Reach(b, axis) - kOverlapTolerance) {
            return false;
        }
    }
    return true;
}

Bounds2D BoundsOf(const OrientedBox2D& box) {
    const glm::vec2 reach =
        glm::abs(box.axisX) * box.halfExtents.x + glm::abs(box.axisY) * box.halfExtents.y;
    return {box.center - reach, box.center + reach};
}

}  // namespace platform
