/*
 * Ties a collider's life to the 3D physics world: enabling looks the world up and adds the
 * collider, disabling removes it, and destruction is reported by a call of its own. The world
 * pointer stays set after disabling, so a later destroy still gets through.
 */
#include "platform/physics/collider.h"

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/collider_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"

namespace platform {

Collider::Collider(const LocalBox& box)
    : localBox_(box), state_(std::make_unique<ColliderState>(*this)) {}

// Defaulted here because the unique_ptr needs ColliderState to be a complete type.
Collider::~Collider() = default;

RigidBody* Collider::attachedRigidBody() const {
    if (state_->placement != ColliderState::Placement::None) {
        return state_->body ? &state_->body->owner : nullptr;
    }
    // Not placed yet (or already out of the world): answer what placement would choose.
    for (SceneObject* o = gameObject(); o; o = o->parent()) {
        // The collider's own object is tried first, and a disabled body is passed over for one
        // further up.
        if (RigidBody* body = o->GetBehaviour<RigidBody>(); body && body->isActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    world_ = &engine().System<PhysicsWorld>();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_) {
        world_->Remove(*this);
    }
}

void Collider::OnDestroy() {
    if (world_) {
        world_->Destroyed(*this);
    }
}

}  // namespace platform
