#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/physics/geometry/oriented_box.h"

namespace platform {

// Overlap deeper than this counts; boxes that merely touch do not overlap.
inline constexpr float kOverlapTolerance = 1e-5f;

struct BoxHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // of the surface hit, facing the query
};

// A ray (unit direction) against a box: the entry within maxDistance. A ray that starts inside
// the box does not hit it, as engines have it.
[[nodiscard]] std::optional<BoxHit> RayIntersectBox(const OrientedBox& box, const glm::vec3& origin,
                                                    const glm::vec3& direction, float maxDistance);

// Separating-axis test of two boxes; true when they overlap by more than kOverlapTolerance.
[[nodiscard]] bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);
// True when no axis separates the boxes by more than `gap`.
[[nodiscard]] bool BoxesWithin(const OrientedBox& a, const OrientedBox& b, float gap);

// The box `moving` swept along a unit direction against `target`: the first contact within
// maxDistance. A target the box already overlaps at the start is not hit. The point is on the
// target, in the middle of the moving box's leading feature.
[[nodiscard]] std::optional<BoxHit> SweepBox(const OrientedBox& moving, const glm::vec3& direction,
                                             float maxDistance, const OrientedBox& target);

}  // namespace platform
