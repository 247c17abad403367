/*
 * Keeps a body's settings and passes them, along with forces and velocities, to the Bullet body
 * held in BodyState. That state is made with the component rather than on enabling, so the setters
 * have something to act on before the body joins a world. Kinematic bodies turn away velocities,
 * forces and torques, while dynamic ones are woken after each such change so that it takes effect.
 * MovePosition and MoveRotation act on the scene object, not on the Bullet body.
 */
#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace platform {

RigidBody::RigidBody() : state_(std::make_unique<BodyState>(*this)) {}

// Defined here because unique_ptr needs the complete BodyState to delete it, and the header only
// declares that type.
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    world_ = &engine().System<PhysicsWorld>();
    world_->Add(*this);
}

void RigidBody::OnDisable() {
    // Null until the body has been enabled for the first time.
    if (world_) {
        world_->Remove(*this);
    }
}

void RigidBody::setMass(float kilograms) {
    // Bullet treats zero mass as a static body, so zero and negative values are raised to a tiny
    // positive mass.
    mass_ = std::max(kilograms, 1e-7f);
    // At once, so an impulse right after uses the new mass.
    if (!state_->kinematic) {
        state_->UpdateMassProperties();
    }
}

void RigidBody::setUseGravity(bool use) {
    useGravity_ = use;
    // A sleeping body would otherwise not react to the changed setting until something else woke
    // it.
    state_->rigid.activate(true);
}

void RigidBody::setIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    state_->ApplySettings();
}

void RigidBody::setConstraints(RigidBodyConstraints constraints) {
    constraints_ = constraints;
    state_->ApplySettings();
    btRigidBody& r = state_->rigid;
    // Masks the motion the body already had, using the factors as they stand after ApplySettings.
    // With a linear factor of (0, 1, 1), a velocity of (3, 2, 0) becomes (0, 2, 0).
    r.setLinearVelocity(r.getLinearVelocity() * r.getLinearFactor());
    r.setAngularVelocity(r.getAngularVelocity() * r.getAngularFactor());
}

void RigidBody::setSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    state_->ApplySettings();
}

glm::vec3 RigidBody::linearVelocity() const {
    return ToGlm(state_->rigid.getLinearVelocity());
}

void RigidBody::setLinearVelocity(const glm::vec3& velocity) {
    if (isKinematic_) {
        return;  // a kinematic body's velocity comes from its motion
    }
    btRigidBody& r = state_->rigid;
    r.setLinearVelocity(ToBullet(velocity) * r.getLinearFactor());
    r.activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
    return ToGlm(state_->rigid.getAngularVelocity());
}

void RigidBody::setAngularVelocity(const glm::vec3& radiansPerSecond) {
    if (isKinematic_) {
        return;
    }
    btRigidBody& r = state_->rigid;
    r.setAngularVelocity(ToBullet(radiansPerSecond) * r.getAngularFactor());
    r.activate(true);
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    btRigidBody& r = state_->rigid;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            r.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: 2 m/s² on a 5 kg body is a
            // force of 10, which again accelerates it by 2.
            r.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            r.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Same cancelling as for Acceleration, but an impulse changes the velocity at once
            // instead of over the step.
            r.applyCentralImpulse(f * mass_);
            break;
    }
    r.activate(true);
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    btRigidBody& r = state_->rigid;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            r.applyTorque(t);
            break;
        case ForceMode::Impulse:
            r.applyTorqueImpulse(t);
            break;
        // These two ignore the inertia, as engines have them.
        case ForceMode::Acceleration:
            // Adds one fixed step's worth of speed directly: with a step of 0.02 s, 10 rad/s² adds
            // 0.2 rad/s per call.
            r.setAngularVelocity(r.getAngularVelocity() +
                                 t * r.getAngularFactor() * engine().clock().fixedDeltaTime);
            break;
        case ForceMode::VelocityChange:
            r.setAngularVelocity(r.getAngularVelocity() + t * r.getAngularFactor());
            break;
    }
    r.activate(true);
}

void RigidBody::MovePosition(const glm::vec3& position) {
    object().setPosition(position);
}

void RigidBody::MoveRotation(const glm::quat& rotation) {
    object().setRotation(rotation);
}

glm::vec3 RigidBody::position() const {
    // Until the body is placed, the object's pose stands in for the simulated one.
    if (!state_->placed) {
        return object().position();
    }
    return ToGlm(state_->rigid.getWorldTransform().getOrigin());
}

glm::quat RigidBody::rotation() const {
    if (!state_->placed) {
        return object().rotation();
    }
    return ToGlm(state_->rigid.getWorldTransform().getRotation());
}

bool RigidBody::IsSleeping() const {
    return state_->rigid.getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    state_->rigid.activate(true);
}

void RigidBody::Sleep() {
    btRigidBody& r = state_->rigid;
    if (isKinematic_ || !sleepingAllowed_) {
        return;
    }
    // Cleared so that the body doesn't carry on with its old motion when it is woken.
    r.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    r.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    r.setActivationState(ISLAND_SLEEPING);
}

}  // namespace platform
