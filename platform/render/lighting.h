#pragma once

#include <glm/vec3.hpp>

namespace platform {

// One directional light for flat-shaded meshes: a face turned fully toward the light shows its
// colour, one turned away shows ambient times its colour.
struct Lighting {
    glm::vec3 direction{-0.35f, -1.0f, 0.45f};  // the way the light travels; any length
    float ambient = 0.5f;                       // 0..1
};

}  // namespace platform
