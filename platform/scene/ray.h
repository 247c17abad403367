#pragma once

#include <glm/vec3.hpp>

namespace platform {

// A half-line in world space, as cameras make them for picking and physics casts them.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
