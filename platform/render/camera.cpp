/*
 * Ties a camera to its scene object and to the render system, with which it is registered while
 * enabled. The point conversions build a new CameraView per call from the object's pose, the
 * public lens fields and the screen size, so changed fields count from the next call.
 */
#include "platform/render/camera.h"

#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"

namespace platform {

Camera::Camera() : creationIndex_(NextRenderCreationIndex()) {}

float Camera::aspect() const {
    return Screen::aspect();
}

CameraView Camera::View() const {
    return ViewFor(Screen::size());
}

CameraView Camera::ViewFor(glm::vec2 targetSize) const {
    const CameraView::Lens lens{projection, orthographicSize, fieldOfView, nearClipPlane,
                                farClipPlane};
    return CameraView(object().position(), object().rotation(), lens, targetSize);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return View().WorldToScreen(world);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return View().ScreenToWorld(screen);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return View().ScreenPointToRay(screen);
}

bool Camera::Sees(const SceneObject& o) const noexcept {
    const int layer = o.layer();
    // The range is checked first because shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined. A mask of 8 sees layer 3 only.
    return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u;
}

Camera* Camera::main() {
    Engine* engine = Engine::CurrentOrNull();
    RenderSystem* system = engine ? engine->FindSystem<RenderSystem>() : nullptr;
    return system ? system->mainCamera() : nullptr;
}

void Camera::OnEnable() {
    engine().System<RenderSystem>().Register(*this);
}

void Camera::OnDisable() {
    // Does nothing when the render system can't be found.
    if (auto* system = engine().FindSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace platform
