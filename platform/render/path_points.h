#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace platform {

// Outline points of curved shapes, in any units. Curves are split into as few straight chords
// as keep each chord within `tolerance` of the true curve (callers pass a quarter pixel in
// their units), so small shapes cost few triangles and large ones stay smooth.

// Chords needed for an arc of radius and sweep (radians); at least 1, at most 256.
[[nodiscard]] int ArcSegments(float radius, float sweepRadians, float tolerance);

// Arc points center + (cos a * radii.x, sin a * radii.y) for a from start over sweep radians,
// both ends included.
void AppendArc(std::vector<glm::vec2>& out, glm::vec2 center, glm::vec2 radii, float startRadians,
               float sweepRadians, float tolerance);

// Rectangle of full size centred on the origin with corners rounded by radius (clamped to half
// the smaller side); 4 points when radius is 0.
void AppendRoundedRect(std::vector<glm::vec2>& out, glm::vec2 size, float radius, float tolerance);

// Closed ellipse of full size centred on the origin, without a repeated first point.
void AppendEllipse(std::vector<glm::vec2>& out, glm::vec2 size, float tolerance);

}  // namespace platform
