/*
 * Carries a RigidBody's settings over to its Bullet body. ApplySettings copies flags, axis locks
 * and sleeping, and marks the mass as dirty when the kinematic state flips; UpdateMassProperties
 * then works out mass and inertia from the compound's current shapes.
 */
#include "platform/physics/bullet/body_state.h"

#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/rigid_body.h"

namespace platform {
namespace {

// Bullet multiplies motion by these factors, so 0 locks an axis: freezing only y gives (1, 0, 1).
btVector3 FreeAxes(RigidBodyConstraints c, RigidBodyConstraints x, RigidBodyConstraints y,
                   RigidBodyConstraints z) {
    return {HasAll(c, x) ? 0.0f : 1.0f, HasAll(c, y) ? 0.0f : 1.0f, HasAll(c, z) ? 0.0f : 1.0f};
}

}  // namespace

// The body takes the compound's address, so compound must stay declared before rigid. Mass and
// inertia of 1 only serve until UpdateMassProperties runs.
BodyState::BodyState(RigidBody& body)
    : BulletUser(Kind::Body),
      owner(body),
      compound(false),
      rigid(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &compound,
                                                     btVector3(1.0f, 1.0f, 1.0f))) {
    // Bullet keeps a void pointer, so it must be read back as the same BulletUser type stored
    // here.
    rigid.setUserPointer(static_cast<BulletUser*>(this));
    rigid.setFriction(0.5f);
    rigid.setRestitution(0.0f);
}

BodyState::~BodyState() = default;

void BodyState::ApplySettings() {
    const bool wantKinematic = owner.isKinematic();
    if (wantKinematic != kinematic) {
        kinematic = wantKinematic;
        massDirty = true;
        // A body not in the world yet has nothing to be re-added.
        needsReAdd = inWorld;
    }
    int flags = rigid.getCollisionFlags();
    flags = kinematic ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT)
                      : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setCollisionFlags(flags);
    // Gravity is set per body before every step, so the world's own gravity never applies.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);

    const RigidBodyConstraints c = owner.constraints();
    rigid.setLinearFactor(FreeAxes(c, RigidBodyConstraints::FreezePositionX,
                                   RigidBodyConstraints::FreezePositionY,
                                   RigidBodyConstraints::FreezePositionZ));
    rigid.setAngularFactor(FreeAxes(c, RigidBodyConstraints::FreezeRotationX,
                                    RigidBodyConstraints::FreezeRotationY,
                                    RigidBodyConstraints::FreezeRotationZ));
    if (kinematic || !owner.sleepingAllowed()) {
        // The plain setter would not replace DISABLE_DEACTIVATION, so both directions use the
        // forcing one.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
        rigid.forceActivationState(ACTIVE_TAG);
    }
    rigid.activate(true);
}

void BodyState::UpdateMassProperties() {
    massDirty = false;
    if (kinematic) {
        rigid.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        rigid.updateInertiaTensor();
        return;
    }
    const float mass = owner.mass();
    // A cube of side 1 has inertia m(1+1)/12 = m/6, so mass 3 gives 0.5 per axis.
    btVector3 inertia(mass / 6.0f, mass / 6.0f, mass / 6.0f);  // a unit cube when shapeless
    if (compound.getNumChildShapes() > 0) {
        compound.calculateLocalInertia(mass, inertia);
    }
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
}

}  // namespace platform
