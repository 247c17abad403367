#pragma once

#include "platform/render/render_once_camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace parkingjam {

// The accident camera beside a pedestrian: TakeSnapshot() renders the scene once into its
// picture, which the loss screen shows (lastPictureId names the newest one).
class SnapshotCamera : public platform::Behaviour {
  public:
    platform::Ref<platform::RenderOnceCamera> snapCam;
    // What the picture frames: the camera is placed over it when it shoots.
    platform::Ref<platform::SceneObject> subject;

    void TakeSnapshot();
    // The picture of the snapshot taken last in this process, or -1.
    [[nodiscard]] static int lastPictureId() noexcept { return lastPictureId_; }
    static void ForgetLastPicture() noexcept { lastPictureId_ = -1; }

  private:
    inline static int lastPictureId_ = -1;
};

}  // namespace parkingjam
