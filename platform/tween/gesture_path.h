#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

namespace platform {

// Where a pointer that acts out a move from `from` to `to` stands `clock` seconds into its
// loop of `loopSeconds`: it rests over `from`, glides over (eased in and out) between 35 % and
// 65 % of the loop, rests over `to`, and bobs `lift` ± `bob` above them all the while, so that
// it reads as a gesture rather than a marker.
inline glm::vec3 GesturePoint(const glm::vec3& from, const glm::vec3& to, float clock,
                              float loopSeconds, float lift, float bob) {
    const float glide = std::clamp((clock / loopSeconds - 0.35f) / 0.3f, 0.0f, 1.0f);
    const float eased = glide * glide * (3.0f - 2.0f * glide);
    const float height = lift + bob * std::sin(clock * 8.0f);
    return from + (to - from) * eased + glm::vec3(0.0f, height, 0.0f);
}

}  // namespace platform
