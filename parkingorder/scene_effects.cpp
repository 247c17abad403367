/*
 * Runs two timed effects of a scene: a banner that hides itself after a delay, and confetti moved
 * every frame.
 */
#include "parkingorder/scene_effects.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/ui_image.h"

namespace parkingorder {

void IntroBanner::OnStart() {
    StartRoutine(HideLater());
}

platform::Routine IntroBanner::HideLater() {
    // Real seconds keep the delay independent of the time scale, so pausing does not hold the
    // banner up.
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
            // Velocity changes before position, so the new speed already counts in this frame.
            piece.velocity.y -= gravity * dt;
            o->setPosition(o->position() + piece.velocity * dt);
            o->Rotate({0.0f, 0.0f, piece.spin * dt});
        }
    }
}

}  // namespace parkingorder
