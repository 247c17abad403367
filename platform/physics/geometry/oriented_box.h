#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct ObjectPose;

// A box in world space: centre, orientation and half extents along its own axes.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};

    bool operator==(const OrientedBox&) const = default;
};

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// The box of a collider with the given centre and size in the object's own space; the object's
// scale stretches it (mirroring is ignored).
[[nodiscard]] OrientedBox BoxOnObject(const ObjectPose& pose, const glm::vec3& center,
                                      const glm::vec3& size);
// The box's unit axes in world space.
[[nodiscard]] std::array<glm::vec3, 3> AxesOf(const OrientedBox& box);
[[nodiscard]] Aabb BoundsOf(const OrientedBox& box);
[[nodiscard]] Aabb Union(const Aabb& a, const Aabb& b);

}  // namespace platform
