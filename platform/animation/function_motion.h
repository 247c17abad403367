#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/motion.h"

namespace platform {

// Runs a scene's function as a motion. The function may set the object's local position,
// rotation and scale freely; the pose they had when the motion began comes back when it ends.
class FunctionMotion final : public Motion {
  public:
    explicit FunctionMotion(MotionFunction function) : function_(std::move(function)) {}

    void Begin(SceneObject& object) override;
    void Apply(SceneObject& object, float normalisedTime) override;
    void End(SceneObject& object) override;

  private:
    MotionFunction function_;
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restScale_{1.0f};
};

}  // namespace platform
