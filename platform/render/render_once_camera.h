#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {

class Camera;

// Renders the Camera on its object once into a picture that a DrawList Image command shows by
// imageId() (an accident snapshot in an interface panel, say). The camera never draws to the
// screen. A capture happens in the frame's drawing when Capture() was called, or when the
// camera has been enabled, which it then disables again: "enable it and it takes one shot".
// The picture keeps what was seen until the next capture.
class RenderOnceCamera : public Behaviour {
  public:
    glm::ivec2 imageSize{360, 360};  // pixels of the picture

    // The picture's id, reserved on creation (it shows nothing before the first capture).
    [[nodiscard]] int imageId() const noexcept { return imageId_; }
    // Captures at this frame's drawing.
    void Capture() noexcept { pending_ = true; }
    [[nodiscard]] int captureCount() const noexcept { return captures_; }

    // The camera on this object, if any.
    [[nodiscard]] Camera* camera() const;
    // Whether the render system should capture this frame.
    [[nodiscard]] bool WantsCapture() const;
    // Called by the render system after it stored the picture.
    void Captured();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    int imageId_ = 0;
    bool pending_ = false;
    int captures_ = 0;
};

}  // namespace platform
