/*
 * Converts vectors, rotations and poses between glm and Bullet by copying components, with no
 * change of axes or units.
 */
#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/geometry/oriented_box.h"

namespace platform {

[[nodiscard]] inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
[[nodiscard]] inline btQuaternion ToBullet(const glm::quat& q) {
    // Bullet takes w last while glm's constructor takes it first: the identity (1, 0, 0, 0) in glm
    // becomes (0, 0, 0, 1) here.
    return {q.x, q.y, q.z, q.w};
}
[[nodiscard]] inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
[[nodiscard]] inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
[[nodiscard]] inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// The pose of a box's centre.
[[nodiscard]] inline btTransform CenterOf(const OrientedBox& box) {
    return ToBullet(box.center, box.rotation);
}

}  // namespace platform
