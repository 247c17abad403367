#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace parkingorder {

// The point of the board plane (z = 0) under a screen point, seen through the main camera;
// nullopt when the point is on the interface, or there is no camera, or the ray misses.
[[nodiscard]] std::optional<glm::vec3> BoardPointUnderPointer(glm::vec2 screen);

}  // namespace parkingorder
