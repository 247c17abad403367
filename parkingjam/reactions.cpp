/*
 * Short visual reactions in the lot: signs that copy the camera's rotation, faces that pop up and
 * barriers that wobble, the last two driven by tweens.
 */
#include "parkingjam/reactions.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"

namespace parkingjam {

void Billboard::OnLateUpdate() {
    if (const platform::Camera* camera = platform::Camera::main()) {
        object().setRotation(camera->object().rotation());
    }
}

void ReactionEmoji::Play() {
    ++plays_;
    platform::SceneObject& face = object();
    // Stops the tweens of an earlier play, whose completion would otherwise hide the restarted
    // face.
    platform::Tween::Kill(&face);
    face.SetActive(true);
    face.setLocalPosition({0.0f, 1.6f, 0.0f});
    face.setLocalScale(glm::vec3(0.2f));
    platform::Tween::Scale(&face, 1.0f, 0.25f).SetEase(platform::Ease::OutBack);
    platform::Tween::LocalMoveY(&face, 2.5f, lifetime).SetEase(platform::Ease::OutQuad);
    // With a lifetime of 1 the face grows until 0.25 s and shrinks from 0.8 s; a lifetime under
    // 0.45 would make the two scale tweens overlap.
    platform::Tween::Scale(&face, 0.0f, 0.2f).SetDelay(lifetime - 0.2f).OnComplete([&face] {
        face.SetActive(false);
    });
}

void HurdleWobble::SetTrigger(std::string_view trigger) {
    if (trigger != "right") {
        return;
    }
    // Counted even when there is no child to wobble.
    ++wobbles_;
    platform::SceneObject* visual = object().childCount() > 0 ? object().child(0) : nullptr;
    if (visual) {
        platform::Tween::Kill(visual, true);
        platform::Tween::PunchRotation(visual, {0.0f, 0.0f, 12.0f}, 0.5f, 8, 0.5f);
    }
}

}  // namespace parkingjam
