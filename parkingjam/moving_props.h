#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace parkingjam {

// Moves its object along a list of points at a steady speed; at the end it starts again
// (loop) or disables itself.
class WaypointMovement : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>> waypoints;
    float speed = 1.0f;
    bool loop = false;
    bool lookat = false;
    int currentWaypointIndex = 0;
    float waypointReachedThreshold = 1.0f;

  protected:
    void OnUpdate() override;
};

// Swings its object to and fro by swingAngle about an axis that depends on the screen's
// orientation (landscape: rotationAxis; portrait: up x rotationAxis).
class PendulumRotation : public platform::Behaviour {
  public:
    glm::vec3 rotationAxis{0.0f, 0.0f, -1.0f};
    float swingAngle = 30.0f;
    float swingSpeed = 2.0f;
    bool isSwingingRight = true;

    [[nodiscard]] glm::vec3 SwingAxis() const;

  protected:
    void OnUpdate() override;
};

// A constant spin about the object's own axes, degrees per second.
class RotationController : public platform::Behaviour {
  public:
    float speedX = 20.0f;
    float speedY = 40.0f;
    float speedZ = 80.0f;

  protected:
    void OnUpdate() override;
};

// The reaction sign over a hit vehicle: on activation it shakes its scale for 0.6 s and hides
// 0.65 s later.
class ShakingArm : public platform::Behaviour {
  protected:
    void OnEnable() override;
};

// Hides its first child and itself _delay seconds after activation, when _delayOff is set.
class MultitaskScript : public platform::Behaviour {
  public:
    bool _delayOff = false;
    float _delay = 1.0f;

  protected:
    void OnEnable() override;
};

}  // namespace parkingjam
