/*
 * Gives the Camera on the same object a one-shot role: it reserves a picture id on creation,
 * registers with the render system while enabled, reports through WantsCapture whether a shot is
 * due, and rearms only after Captured.
 */
#include "platform/render/render_once_camera.h"

#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"

namespace platform {

Camera* RenderOnceCamera::camera() const {
    return object().GetBehaviour<Camera>();
}

bool RenderOnceCamera::WantsCapture() const {
    const Camera* c = camera();
    return c && (pending_ || c->isActiveAndEnabled());
}

void RenderOnceCamera::Captured() {
    pending_ = false;
    ++captures_;
    // Without this an enabled camera would keep WantsCapture true and be captured again every
    // frame.
    if (Camera* c = camera(); c && c->enabled()) {
        c->setEnabled(false);
    }
}

void RenderOnceCamera::OnCreate() {
    RenderSystem& system = engine().System<RenderSystem>();
    imageId_ = system.images().Reserve();
    if (Camera* c = camera()) {
        c->rendersToScreen = false;
    }
}

void RenderOnceCamera::OnEnable() {
    engine().System<RenderSystem>().Register(*this);
}

void RenderOnceCamera::OnDisable() {
    if (auto* system = engine().FindSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

void RenderOnceCamera::OnDestroy() {
    if (auto* system = engine().FindSystem<RenderSystem>()) {
        system->RemoveImage(imageId_);
    }
}

}  // namespace platform
