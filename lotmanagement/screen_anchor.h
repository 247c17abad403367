#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace lotmanagement {

// Keeps an interface node over a point of the 3D lot: each frame, after the world moved, the
// node's anchored position becomes the main camera's view of target + worldOffset. The node's
// first child (its body) is shown only while the target is active in the scene and in front of
// the camera, so labels of hidden or parked-away objects vanish with them. The node's anchors
// must sit at the canvas's bottom left.
class ScreenAnchor final : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> target;
    glm::vec3 worldOffset{0.0f};

  protected:
    void OnLateUpdate() override;

  private:
    platform::Ref<platform::RectTransform> rect_;
    platform::Ref<platform::Canvas> canvas_;
};

}  // namespace lotmanagement
