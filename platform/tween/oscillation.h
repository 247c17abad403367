#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace platform {

// Offsets from a start value visited at equal time steps; the first and the last are exactly
// zero, so an oscillation ends where it began.
using OffsetWaypoints = std::vector<glm::vec3>;

// A shake: vibrato shakes per second (at least two), each strength in size (per axis) in a
// direction turned from the opposite of the previous one by up to randomness degrees (0..180).
// fadeOut shrinks them to nothing by the end. A strength with no z shakes in the xy plane.
// Directions come from platform::Random, so a seed repeats the shake.
[[nodiscard]] OffsetWaypoints ShakeWaypoints(float duration, const glm::vec3& strength, int vibrato,
                                             float randomness, bool fadeOut);

// A punch: out to punch, then swings back and forth (vibrato per second, at least two) with
// shrinking size; elasticity (0..1) is how far each back swing goes past the start.
[[nodiscard]] OffsetWaypoints PunchWaypoints(const glm::vec3& punch, float duration, int vibrato,
                                             float elasticity);

// The offset at progress t (0..1) with straight lines between waypoints; zero outside 0..1.
[[nodiscard]] glm::vec3 SampleWaypoints(const OffsetWaypoints& waypoints, float t);

}  // namespace platform
