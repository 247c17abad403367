#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/force_mode.h"
#include "platform/physics/rigid_body_constraints.h"
#include "platform/scene/behaviour.h"

namespace platform {

class PhysicsWorld;
struct BodyState;

// Puts its object under physics. A dynamic body is moved by the simulation and writes its pose
// back to the object after each step; game code may still teleport it through the object's
// transform. A kinematic body follows its object each step and pushes dynamic bodies aside.
// The body's colliders are the colliders on its object and on children without a body of their
// own. Settings may be changed at any time, also before the body is enabled.
class RigidBody final : public Behaviour {
  public:
    RigidBody();
    ~RigidBody() override;

    [[nodiscard]] float mass() const noexcept { return mass_; }
    void setMass(float kilograms);
    [[nodiscard]] bool useGravity() const noexcept { return useGravity_; }
    void setUseGravity(bool use);
    [[nodiscard]] bool isKinematic() const noexcept { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    // Linear and angular drag per second: each step scales velocity by 1 / (1 + drag * dt).
    [[nodiscard]] float drag() const noexcept { return drag_; }
    void setDrag(float perSecond) noexcept { drag_ = perSecond < 0.0f ? 0.0f : perSecond; }
    [[nodiscard]] float angularDrag() const noexcept { return angularDrag_; }
    void setAngularDrag(float perSecond) noexcept {
        angularDrag_ = perSecond < 0.0f ? 0.0f : perSecond;
    }
    [[nodiscard]] RigidBodyConstraints constraints() const noexcept { return constraints_; }
    void setConstraints(RigidBodyConstraints constraints);
    // A body that may not sleep is simulated every step; driven bodies want this off.
    [[nodiscard]] bool sleepingAllowed() const noexcept { return sleepingAllowed_; }
    void setSleepingAllowed(bool allowed);

    // m/s; setting it wakes the body. Frozen axes keep a zero component.
    [[nodiscard]] glm::vec3 linearVelocity() const;
    void setLinearVelocity(const glm::vec3& velocity);
    // rad/s about the world axes; setting it wakes the body.
    [[nodiscard]] glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& radiansPerSecond);
    // Kinematic bodies ignore forces.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Move the object; the body follows at the next step (kinematic) or is teleported (dynamic).
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // The pose as simulated.
    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] glm::quat rotation() const;
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // The physics world's record of this body (for platform/physics only).
    [[nodiscard]] BodyState& physicsState() const noexcept { return *state_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::unique_ptr<BodyState> state_;
    PhysicsWorld* world_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidBodyConstraints constraints_ = RigidBodyConstraints::None;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool sleepingAllowed_ = true;
};

}  // namespace platform
