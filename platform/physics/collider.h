#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"

namespace platform {

class PhysicsWorld;
class RigidBody;
struct ColliderState;

// A box-shaped volume in the object's own space: its centre and full size before scaling.
struct LocalBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    bool operator==(const LocalBox&) const = default;
};

// The solid or trigger volume of an object in the 3D physics world. Without a rigid body on its
// object or a parent it is static; with one it moves with that body: the body's solid colliders
// form one compound shape of its Bullet body, its trigger colliders stay separate objects that
// follow the body after each step. Changes (trigger switch, shape, the object's layer and pose)
// are picked up at the next physics step or query. Disabling it, or deactivating or destroying
// its object, takes it out at once and ends its pairs: a disabled collider's exits come with the
// next step, a destroyed one's at once (even while simulation is off), since it cannot be handed
// out later. Hooks go to the enabled behaviours of the collider's object and of its body's object.
class Collider : public Behaviour {
  public:
    ~Collider() override;

    [[nodiscard]] bool isTrigger() const noexcept { return isTrigger_; }
    void setIsTrigger(bool trigger) noexcept { isTrigger_ = trigger; }

    // The rigid body this collider moves with (on its object or the nearest parent), or nullptr.
    [[nodiscard]] RigidBody* attachedRigidBody() const;

    // The volume in the object's space; the world reads it at each synchronisation.
    [[nodiscard]] const LocalBox& localBox() const noexcept { return localBox_; }

    // The physics world's record of this collider (for platform/physics only).
    [[nodiscard]] ColliderState& physicsState() const noexcept { return *state_; }

  protected:
    explicit Collider(const LocalBox& box);
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    LocalBox localBox_;  // the shape's own accessors edit it

  private:
    std::unique_ptr<ColliderState> state_;
    PhysicsWorld* world_ = nullptr;
    bool isTrigger_ = false;
};

}  // namespace platform
