/*
 * Builds the offset lists for shakes and punches, and reads positions between their entries. Both
 * builders give the same shape: a zero, at least two swings, and a closing zero. The duration only
 * decides how many swings there are; SampleWaypoints spreads them evenly over progress 0..1.
 */
#include "platform/tween/oscillation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/random.h"

namespace platform {
namespace {

int StepCount(int perSecond, float duration) {
    // 10 per second over 0.5 s gives 5. The minimum of 2 also keeps the size divisions below from
    // dividing by zero.
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(perSecond) * duration)));
}

glm::vec3 RandomDirection(bool flat) {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    const float around = Random::Range(0.0f, kTurn);
    if (flat) {
        return {std::cos(around), std::sin(around), 0.0f};
    }
    // A uniform z with a uniform angle around it spreads directions evenly over the sphere.
    const float z = Random::Range(-1.0f, 1.0f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(around), r * std::sin(around), z};
}

// The opposite of direction, turned by up to randomness degrees about a random axis across it.
glm::vec3 TurnBack(const glm::vec3& direction, float randomness, bool flat) {
    const float angle = glm::radians(Random::Range(-randomness, randomness));
    glm::vec3 axis{0.0f, 0.0f, 1.0f};
    if (!flat) {
        // The helper must not lie along direction, or the cross product would vanish and could not
        // be normalised.
        const glm::vec3 helper = std::abs(direction.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f)
                                                              : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 across = glm::normalize(glm::cross(direction, helper));
        const float spin = glm::radians(Random::Range(0.0f, 360.0f));
        axis = glm::angleAxis(spin, direction) * across;
    }
    // Each result is the next call's input, so normalising keeps rounding from building up.
    return glm::normalize(glm::angleAxis(angle, axis) * -direction);
}

}  // namespace

OffsetWaypoints ShakeWaypoints(float duration, const glm::vec3& strength, int vibrato,
                               float randomness, bool fadeOut) {
    const int shakes = StepCount(vibrato, duration);
    const bool flat = strength.z == 0.0f;
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    OffsetWaypoints points;
    points.reserve(static_cast<size_t>(shakes) + 2);
    points.emplace_back(0.0f);
    glm::vec3 direction = RandomDirection(flat);
    for (int i = 0; i < shakes; ++i) {
        const float size =
            fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
        points.push_back(direction * strength * size);
        // This also runs after the last shake and draws random numbers, so skipping it there would
        // change what a seed yields afterwards.
        direction = TurnBack(direction, randomness, flat);
    }
    points.emplace_back(0.0f);
    return points;
}

OffsetWaypoints PunchWaypoints(const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
    const int swings = StepCount(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    OffsetWaypoints points;
    points.reserve(static_cast<size_t>(swings) + 2);
    points.emplace_back(0.0f);
    for (int i = 0; i < swings; ++i) {
        const float size = static_cast<float>(swings - i) / static_cast<float>(swings);
        // Odd swings go the opposite way, scaled by elasticity. Four swings at elasticity 0.5 give
        // 1, -0.375, 0.5 and -0.125 times punch.
        const float side = i % 2 == 0 ? 1.0f : -elasticity;
        points.push_back(punch * (size * side));
    }
    points.emplace_back(0.0f);
    return points;
}

glm::vec3 SampleWaypoints(const OffsetWaypoints& waypoints, float t) {
    if (waypoints.size() < 2 || t <= 0.0f || t >= 1.0f) {
        return glm::vec3(0.0f);
    }
    const float steps = static_cast<float>(waypoints.size() - 1);
    const float at = t * steps;
    // Five waypoints at t = 0.625 give at = 2.5: index 2, halfway to 3. The limit keeps index + 1
    // valid if at rounds up to the last waypoint.
    const size_t index = std::min(static_cast<size_t>(at), waypoints.size() - 2);
    const float within = at - static_cast<float>(index);
    return waypoints[index] + (waypoints[index + 1] - waypoints[index]) * within;
}

}  // namespace platform
