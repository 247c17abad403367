#include "platform/animation/shake_motion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A value in [-1, 1] fixed for each (seed, axis, knot).
float KnotValue(std::uint32_t seed, std::uint32_t axis, std::uint32_t knot) {
    std::uint32_t x = seed * 0x9e3779b9u ^ axis * 0x85ebca6bu ^ knot * 0xc2b2ae35u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) / 8388608.0f - 1.0f;
}

}  // namespace

float ShakeMotion::Noise(float at, std::uint32_t axis) const {
    // Value noise: random knots at whole numbers, smoothly joined; knots repeat every
    // `vibrations` so the end of a pass meets its start.
    const auto period = static_cast<std::uint32_t>(std::max(settings_.vibrations, 1));
    const float floor = std::floor(at);
    const float k = at - floor;
    const auto knot = static_cast<std::uint32_t>(floor);
    const float a = KnotValue(settings_.seed, axis, knot % period);
    const float b = KnotValue(settings_.seed, axis, (knot + 1) % period);
    const float smooth = k * k * (3.0f - 2.0f * k);
    return a + (b - a) * smooth;
}

void ShakeMotion::Begin(SceneObject&) {
    applied_ = glm::vec3(0.0f);
}

void ShakeMotion::Apply(SceneObject& object, float normalisedTime) {
    const float at = normalisedTime * static_cast<float>(std::max(settings_.vibrations, 1));
    const float strength = settings_.amplitude * (settings_.fadeOut ? 1.0f - normalisedTime : 1.0f);
    const glm::vec3 offset =
        glm::vec3(Noise(at, 0), Noise(at, 1), Noise(at, 2)) * settings_.axes * strength;
    object.setLocalPosition(object.localPosition() - applied_ + offset);
    applied_ = offset;
}

void ShakeMotion::End(SceneObject& object) {
    object.setLocalPosition(object.localPosition() - applied_);
    applied_ = glm::vec3(0.0f);
}

}  // namespace platform
