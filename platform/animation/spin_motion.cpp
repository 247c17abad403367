#include "platform/animation/spin_motion.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

namespace platform {
namespace {
void Turn(SceneObject& object, const glm::vec3& axis, float radians) {
    object.setLocalRotation(object.localRotation() * glm::angleAxis(radians, glm::normalize(axis)));
}
}  // namespace

void SpinMotion::Begin(SceneObject&) {
    applied_ = 0.0f;
    lastTime_ = 0.0f;
}

void SpinMotion::Apply(SceneObject& object, float normalisedTime) {
    constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
    // Time running backwards means a new pass began: the turn carries on forwards.
    const float elapsed = normalisedTime - lastTime_ + (normalisedTime < lastTime_ ? 1.0f : 0.0f);
    const float step = kFullTurn * settings_.turns * elapsed;
    Turn(object, settings_.axis, step);  // same axis: turns add up
    applied_ = std::fmod(applied_ + step, kFullTurn);
    lastTime_ = normalisedTime;
}

void SpinMotion::End(SceneObject& object) {
    Turn(object, settings_.axis, -applied_);
    applied_ = 0.0f;
}

}  // namespace platform
