#pragma once

#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/navigation/nav_path.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {

class NavSurface;

// Drives its object over a NavSurface along a planned route: it speeds up, slows down for the
// end and for sharp turns, turns its facing (about the up axis) toward where it drives, and
// waits while driving on would bring it closer than the two radii to another agent on its
// surface; an agent kept waiting plans a way around the others. Heights are left as they are;
// routes live in the ground plane (x, z). Disabling the behaviour stops it where it is (the route
// is kept); a disabled or arrived agent still stands in the others' way, and they plan around
// it. Agents on inactive objects are ignored.
class NavAgent final : public Behaviour {
  public:
    NavAgent() = default;
    ~NavAgent() override;

    // --- settings (metres, seconds, degrees) ---
    [[nodiscard]] float speed() const noexcept { return speed_; }
    void setSpeed(float metresPerSecond) noexcept { speed_ = std::max(metresPerSecond, 0.0f); }
    [[nodiscard]] float acceleration() const noexcept { return acceleration_; }
    void setAcceleration(float value) noexcept { acceleration_ = std::max(value, 0.01f); }
    [[nodiscard]] float angularSpeed() const noexcept { return angularSpeed_; }
    void setAngularSpeed(float degreesPerSecond) noexcept {
        angularSpeed_ = std::max(degreesPerSecond, 0.0f);
    }
    [[nodiscard]] float stoppingDistance() const noexcept { return stoppingDistance_; }
    void setStoppingDistance(float metres) noexcept { stoppingDistance_ = std::max(metres, 0.0f); }
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void setRadius(float metres) noexcept { radius_ = std::max(metres, 0.01f); }
    void setSurface(NavSurface* surface);
    [[nodiscard]] NavSurface* surface() const noexcept { return surface_.get(); }

    // --- route ---
    // Plans from where the object stands now (also while disabled); answers whether a route
    // exists. Without one the agent stays where it is and pathStatus() says NoPath.
    bool SetDestination(const glm::vec3& destination);
    void ResetPath();
    [[nodiscard]] const glm::vec3& destination() const noexcept { return destination_; }
    [[nodiscard]] bool hasPath() const noexcept { return path_.found(); }
    [[nodiscard]] NavPathStatus pathStatus() const noexcept { return path_.status; }
    [[nodiscard]] const std::vector<glm::vec2>& corners() const noexcept { return path_.corners; }
    // Along the route from here to its end; 0 without a route.
    [[nodiscard]] float remainingDistance() const noexcept { return remaining_; }
    // True once a found route has been driven to within the stopping distance of its end.
    [[nodiscard]] bool reachedEndOfPath() const noexcept;

    // --- motion ---
    // The movement switch: a stopped agent keeps its route but does not drive.
    [[nodiscard]] bool isStopped() const noexcept { return stopped_; }
    void setStopped(bool stopped) noexcept { stopped_ = stopped; }
    // World metres per second of the last tick; zero while disabled, stopped or waiting.
    [[nodiscard]] glm::vec3 velocity() const noexcept;
    [[nodiscard]] bool isWaitingForOthers() const noexcept { return waitingSeconds_ > 0.0f; }
    // Disabled, stopped, without a route or at its end: it will not move by itself.
    [[nodiscard]] bool isResting() const noexcept;
    // Puts the object at a point and drops the route.
    void Warp(const glm::vec3& position);
    [[nodiscard]] glm::vec2 groundPosition() const;

  protected:
    void OnDisable() override;
    void OnUpdate() override;

  private:
    [[nodiscard]] const NavAgent* AgentAhead(glm::vec2 heading) const;
    void Wait(float dt, const NavAgent& blocker);
    void Drive(float dt, glm::vec2 heading);
    void TurnToward(glm::vec2 heading, float dt);
    void UpdateRemaining(glm::vec2 from);

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 360.0f;
    float stoppingDistance_ = 0.05f;
    float radius_ = 0.5f;
    Ref<NavSurface> surface_;
    glm::vec3 destination_{0.0f};
    NavPath path_;
    std::size_t nextCorner_ = 0;
    float remaining_ = 0.0f;
    float currentSpeed_ = 0.0f;
    glm::vec2 lastVelocity_{0.0f};
    float waitingSeconds_ = 0.0f;
    bool stopped_ = false;
};

}  // namespace platform
