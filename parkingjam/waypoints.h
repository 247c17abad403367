#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace parkingjam {

class WalkCycle;

// A pedestrian's walk back and forth along its route points (0, 1, ..., last, last - 1, ...),
// looking ahead for a vehicle in its way and standing still while one is there. Waypoints
// measures arrival from its own object and starts towards point 0; Waypoints1 measures from
// `player` and starts towards point 1 (see PedestrianRoute's constructor argument).
class PedestrianRoute : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>> waypoints;
    platform::Ref<platform::SceneObject> player;
    int current = 0;
    float speed = 1.2f;
    float WPradius = 0.25f;
    platform::Ref<platform::SceneObject> fwdRayPoint;
    float rayDistance = 0.1f;
    bool stopMove = false;
    bool isMovingReverse = false;
    glm::vec3 newScale{0.5f};
    platform::Ref<WalkCycle> anim;  // the walking animation, flag "Move"
    // Hit by a vehicle: stands still whatever the look-ahead says, until released.
    bool held = false;

  protected:
    explicit PedestrianRoute(bool measuresFromPlayer, int firstPoint, float lookAheadWidthDivisor);
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    [[nodiscard]] bool VehicleAhead() const;
    void Advance();

    bool measuresFromPlayer_;
    float lookAheadWidthDivisor_;
};

class Waypoints : public PedestrianRoute {
  public:
    Waypoints() : PedestrianRoute(false, 0, 2.0f) {}
};

class Waypoints1 : public PedestrianRoute {
  public:
    Waypoints1() : PedestrianRoute(true, 1, 2.4f) {}
};

// The walking animation: legs and arms swing while the flag "Move" is set.
class WalkCycle : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> leftLeg, rightLeg, leftArm, rightArm;
    float stepsPerSecond = 2.2f;

    void SetBool(bool move) noexcept { moving_ = move; }
    [[nodiscard]] bool GetBool() const noexcept { return moving_; }

  protected:
    void OnUpdate() override;

  private:
    bool moving_ = false;
    float phase_ = 0.0f;
};

// The route behaviour of a pedestrian body (its own, or its first child's).
[[nodiscard]] PedestrianRoute* RouteOf(platform::SceneObject& pedestrian);
// A vehicle hit it: it stops, its walk off, until ReleasePedestrian.
void HoldPedestrian(platform::SceneObject& pedestrian);
void ReleasePedestrian(platform::SceneObject& pedestrian);

}  // namespace parkingjam
