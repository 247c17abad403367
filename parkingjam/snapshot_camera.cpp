#include "parkingjam/snapshot_camera.h"

#include "platform/render/camera.h"

namespace parkingjam {

void SnapshotCamera::TakeSnapshot() {
    platform::RenderOnceCamera* once = snapCam.get();
    if (!once) {
        return;
    }
    if (const platform::SceneObject* target = subject.get()) {
        platform::SceneObject& eye = once->object();
        eye.setPosition(target->position() + glm::vec3{0.0f, 4.0f, -3.6f});
        eye.LookAt(target->position() + glm::vec3{0.0f, 0.4f, 0.0f});
    }
    // Enabling the camera takes one shot at this frame's drawing and disables it again.
    if (platform::Camera* camera = once->camera()) {
        camera->setEnabled(true);
    } else {
        once->Capture();
    }
    lastPictureId_ = once->imageId();
}

}  // namespace parkingjam
