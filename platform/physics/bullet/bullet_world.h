#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/pair_rules.h"

namespace platform {

struct BodyState;
struct ColliderState;

// Bullet's pieces for one physics world, set up for our rules: the pair filter, no world-wide
// bounds refresh (static objects sleep and are refreshed when moved), and penetration fixed by
// moving bodies apart rather than by pushing them, so stopped bodies do not creep away.
class BulletWorld {
  public:
    explicit BulletWorld(const LayerCollisionMatrix& matrix);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void AddBody(BodyState& body);
    void RemoveBody(BodyState& body);
    void AddStandalone(ColliderState& collider);
    void RemoveStandalone(ColliderState& collider);
    void RefreshBounds(btCollisionObject& object) { dynamics_.updateSingleAabb(&object); }
    // One step of dt seconds.
    void Step(float dt) { dynamics_.stepSimulation(dt, 0); }

    [[nodiscard]] btCollisionDispatcher& dispatcher() noexcept { return dispatcher_; }
    [[nodiscard]] btBroadphaseInterface& broadphase() noexcept { return broadphase_; }

  private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_;
    PairFilter filter_;
};

}  // namespace platform
