#include "parkingorder/scene_effects.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/ui_image.h"

namespace parkingorder {

void LoadingPanelWait::OnEnable() {
    platform::Time::setTimeScale(1.0f);
    if (fillImage) {
        fillImage->fillAmount = 0.0f;
    }
    StartRoutine(WaitThenLoad());
}

void LoadingPanelWait::OnUpdate() {
    if (fillImage && waitTime > 0.0f) {
        fillImage->fillAmount =
            std::min(1.0f, fillImage->fillAmount + platform::Time::deltaTime() / waitTime);
    }
}

platform::Routine LoadingPanelWait::WaitThenLoad() {
    co_await platform::WaitSeconds(waitTime);
    engine().LoadScene(nextScene);
}

void IntroBanner::OnStart() {
    StartRoutine(HideLater());
}

platform::Routine IntroBanner::HideLater() {
    co_await platform::WaitRealSeconds(seconds);
    if (auto* view = object().GetBehaviour<platform::AnimatedView>()) {
        view->Hide();
    } else {
        object().SetActive(false);
    }
}

void ConfettiFall::OnUpdate() {
    const float dt = platform::Time::deltaTime();
    for (Piece& piece : pieces) {
        if (platform::SceneObject* o = piece.object.get()) {
            piece.velocity.y -= gravity * dt;
            o->setPosition(o->position() + piece.velocity * dt);
            o->Rotate({0.0f, 0.0f, piece.spin * dt});
        }
    }
}

}  // namespace parkingorder
