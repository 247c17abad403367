/*
 * Places boxes in the world from an object's pose and encloses them in axis-aligned bounds.
 */
#include "platform/physics/geometry/oriented_box.h"

#include <glm/common.hpp>

#include "platform/physics/geometry/object_pose.h"

namespace platform {

OrientedBox BoxOnObject(const ObjectPose& pose, const glm::vec3& center, const glm::vec3& size) {
    // The absolute value keeps half extents non-negative under mirroring: size 2 at scale -3 gives
    // 3.
    return {pose.TransformPoint(center), pose.rotation, 0.5f * glm::abs(size * pose.scale)};
}

std::array<glm::vec3, 3> AxesOf(const OrientedBox& box) {
    return {box.rotation * glm::vec3(1, 0, 0), box.rotation * glm::vec3(0, 1, 0),
            box.rotation * glm::vec3(0, 0, 1)};
}

Aabb BoundsOf(const OrientedBox& box) {
    const auto axes = AxesOf(box);
    glm::vec3 reach{0.0f};
    for (int i = 0; i < 3; ++i) {
        // Half extents (2, 1, 1) turned 90 degrees about z reach 1 in x and 2 in y.
        reach += glm::abs(axes[i]) * box.halfExtents[i];
    }
    return {box.center - reach, box.center + reach};
}

Aabb Union(const Aabb& a, const Aabb& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace platform
