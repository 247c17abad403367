/*
 * Scales a material's emission between black and the colour found when the fade began; the start,
 * the two public calls and the frame update share one timer and fade state.
 */
#include "parkingjam/halloween_emission.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"

namespace parkingjam {

void HalloweenEmission::OnStart() {
    StartEmission();
}

void HalloweenEmission::StartEmission() {
    Begin(Fade::In);
}

void HalloweenEmission::StopEmission() {
    Begin(Fade::Out);
}

void HalloweenEmission::Begin(Fade fade) {
    fade_ = fade;
    timer_ = 0.0f;
    if (const platform::MeshRenderer* m = material.get()) {
        base_ = m->emissionColor;
    }
}

void HalloweenEmission::OnUpdate() {
    platform::MeshRenderer* m = material.get();
    if (fade_ == Fade::None || !m) {
        return;
    }
    timer_ += platform::Time::deltaTime();
    const float duration = fade_ == Fade::In ? fadeInDuration : fadeOutDuration;
    // A duration of zero or less counts as finished at once, which also avoids dividing by zero.
    const float t = duration > 0.0f ? std::min(timer_ / duration, 1.0f) : 1.0f;
    const float k = fade_ == Fade::In ? t : 1.0f - t;
    // Alpha stays as it was found.
    m->emissionColor = {base_.r * k, base_.g * k, base_.b * k, base_.a};
    if (t >= 1.0f) {
        fade_ = Fade::None;
    }
}

}  // namespace parkingjam
