/*
 * Assembles the Bullet world, installs the broadphase and child-shape filters, and passes bodies
 * and lone colliders in and out. World gravity stays zero because world sync gives each dynamic
 * body its own before a step. Adding and removing leave flags such as inWorld and placement alone,
 * so callers must keep those in step.
 */
#include "platform/physics/bullet/bullet_world.h"

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/collider_state.h"

namespace platform {

BulletWorld::BulletWorld(const LayerCollisionMatrix& matrix)
    : dispatcher_(&configuration_),
      dynamics_(&dispatcher_, &broadphase_, &solver_, &configuration_),
      filter_(matrix) {
    InstallChildShapeFilter();
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    dynamics_.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    dynamics_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = dynamics_.getSolverInfo();
    solver.m_splitImpulse = 1;
    solver.m_splitImpulsePenetrationThreshold = 0.0f;
}

BulletWorld::~BulletWorld() {
    // Objects belong to their behaviours and leave before this; take out any straggler.
    for (int i = dynamics_.getNumCollisionObjects() - 1; i >= 0; --i) {
        // Removal shrinks and reorders Bullet's array, so walking down from the end keeps the
        // indices still to visit valid.
        dynamics_.removeCollisionObject(dynamics_.getCollisionObjectArray()[i]);
    }
}

void BulletWorld::AddBody(BodyState& body) {
    dynamics_.addRigidBody(&body.rigid);
}

void BulletWorld::RemoveBody(BodyState& body) {
    dynamics_.removeRigidBody(&body.rigid);
}

void BulletWorld::AddStandalone(ColliderState& collider) {
    dynamics_.addCollisionObject(&collider.standalone);
}

void BulletWorld::RemoveStandalone(ColliderState& collider) {
    dynamics_.removeCollisionObject(&collider.standalone);
}

}  // namespace platform
