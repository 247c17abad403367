/*
 * Multiplies a swelling factor into the local scale, dividing out the previous factor first so
 * that scaling by other code is kept.
 */
#include "platform/animation/pulse_motion.h"

#include <cmath>
#include <numbers>

namespace platform {

void PulseMotion::Begin(SceneObject&) {
    applied_ = 1.0f;
}

void PulseMotion::Apply(SceneObject& object, float normalisedTime) {
    const float swell =
        std::sin(std::numbers::pi_v<float> * static_cast<float>(settings_.beats) * normalisedTime);
    // Squaring keeps each beat on the same side of 1; one beat at time 0.5 reaches peakScale.
    const float factor = 1.0f + (settings_.peakScale - 1.0f) * swell * swell;
    if (factor <= 0.0f) {
        return;  // a zero factor could not be divided out again
    }
    object.setLocalScale(object.localScale() / applied_ * factor);
    applied_ = factor;
}

void PulseMotion::End(SceneObject& object) {
    object.setLocalScale(object.localScale() / applied_);
    applied_ = 1.0f;
}

}  // namespace platform
