/*
 * Shakes the bottle's first child from side to side when a flag is raised. SetBool starts a
 * countdown, and OnUpdate turns the time left into an offset that fades to rest.
 */
#include "watersort/bottle_animator.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace watersort {

void BottleAnimator::SetBool(std::string_view name, bool value) {
    if (name != "not_the_same") {
        return;
    }
    // Only a change from false to true starts the shake; repeating true while the flag is up does
    // not restart it.
    if (value && !notTheSame_) {
        shakeLeft_ = kShakeSeconds;
    }
    notTheSame_ = value;
}

bool BottleAnimator::GetBool(std::string_view name) const {
    return name == "not_the_same" && notTheSame_;
}

void BottleAnimator::OnUpdate() {
    if (object().childCount() == 0) {
        return;
    }
    platform::SceneObject* visual = object().child(0);
    if (shakeLeft_ <= 0.0f) {
        visual->setLocalPosition({0.0f, 0.0f, 0.0f});
        return;
    }
    shakeLeft_ = std::max(0.0f, shakeLeft_ - platform::Time::deltaTime());
    const float phase = (kShakeSeconds - shakeLeft_) * 40.0f;
    const float amplitude = 0.04f * shakeLeft_ / kShakeSeconds;
    visual->setLocalPosition({amplitude * std::sin(phase), 0.0f, 0.0f});
}

}  // namespace watersort
