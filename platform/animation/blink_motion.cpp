/*
 * Turns normalised time into a visibility and hands it to a setter or switches a child object on
 * and off. Whether setter_ is filled decides the route in Begin, Apply and End alike. Begin must
 * run before Apply on the child route, because it finds the child and records its active state for
 * End.
 */
#include "platform/animation/blink_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/log.h"

namespace platform {

BlinkMotion::BlinkMotion(std::string childPath, BlinkSettings settings)
    : childPath_(std::move(childPath)), settings_(settings) {}

BlinkMotion::BlinkMotion(VisibilitySetter setter, BlinkSettings settings)
    : setter_(std::move(setter)), settings_(settings) {}

float BlinkMotion::VisibilityAt(float normalisedTime) const {
    const float cycles = normalisedTime * static_cast<float>(std::max(settings_.blinks, 1));
    // Position within the current cycle: 3 blinks at time 0.5 make 1.5 cycles, so phase 0.5, where
    // Pulse gives 0.
    const float phase = cycles - std::floor(cycles);
    if (settings_.shape == BlinkShape::Pulse) {
        return 0.5f + 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * phase);
    }
    return phase < settings_.visibleFraction ? 1.0f : 0.0f;
}

void BlinkMotion::Begin(SceneObject& object) {
    if (setter_) {
        return;
    }
    SceneObject* child = object.Find(childPath_);
    if (!child) {
        child = object.FindInChildren(childPath_);
    }
    if (!child) {
        LogWarning("animator: no child \"" + childPath_ + "\" to blink under " + object.path());
    }
    // Stored even when null, which turns Apply and End into no-ops.
    child_ = child;
    childWasActive_ = child && child->activeSelf();
}

void BlinkMotion::Apply(SceneObject&, float normalisedTime) {
    const float visibility = VisibilityAt(normalisedTime);
    if (setter_) {
        setter_(visibility);
    } else if (SceneObject* child = child_.get()) {
        child->SetActive(visibility >= 0.5f);
    }
}

void BlinkMotion::End(SceneObject&) {
    if (setter_) {
        setter_(1.0f);
    } else if (SceneObject* child = child_.get()) {
        child->SetActive(childWasActive_);
    }
    child_.reset();
}

}  // namespace platform
