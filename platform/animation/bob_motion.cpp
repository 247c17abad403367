/*
 * Adds a sine offset to the local position, replacing the previous offset on each Apply.
 */
#include "platform/animation/bob_motion.h"

#include <cmath>
#include <numbers>

namespace platform {

void BobMotion::Begin(SceneObject&) {
    applied_ = glm::vec3(0.0f);
}

void BobMotion::Apply(SceneObject& object, float normalisedTime) {
    const float wave = std::sin(2.0f * std::numbers::pi_v<float> *
                                static_cast<float>(settings_.cycles) * normalisedTime);
    const glm::vec3 offset = settings_.axis * (settings_.height * wave);
    // Only the last offset is taken out, so movement by other code survives. Height 0.1, one
    // cycle, time 0.25: offset 0.1 along the axis.
    object.setLocalPosition(object.localPosition() - applied_ + offset);
    applied_ = offset;
}

void BobMotion::End(SceneObject& object) {
    object.setLocalPosition(object.localPosition() - applied_);
    applied_ = glm::vec3(0.0f);
}

}  // namespace platform
