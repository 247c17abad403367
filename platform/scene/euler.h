#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

// One Euler convention everywhere: y is up, angles in degrees, applied roll (z) first, then
// pitch (x), then yaw (y). Yaw 0 faces +z and yaw 90 faces +x; positive pitch tips the nose down.
[[nodiscard]] glm::quat QuatFromEuler(const glm::vec3& degrees);
// Inverse of QuatFromEuler, each angle in [0, 360).
[[nodiscard]] glm::vec3 EulerFromQuat(const glm::quat& rotation);

// Unit vectors of the convention.
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace platform
