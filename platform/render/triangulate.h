#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

// Twice the signed area; positive when the points turn counter-clockwise in x-right, y-up
// axes (clockwise on a y-down screen).
[[nodiscard]] float SignedArea2(std::span<const glm::vec2> points) noexcept;

[[nodiscard]] bool IsConvex(std::span<const glm::vec2> points) noexcept;

// Appends index triples into points that cover a simple polygon (convex or not, either winding)
// by ear clipping. Self-intersecting input still terminates, with an approximate cover.
void Triangulate(std::span<const glm::vec2> points, std::vector<int>& triangles);

}  // namespace platform
