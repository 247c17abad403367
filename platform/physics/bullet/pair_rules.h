#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/bullet_user.h"

namespace platform {

class LayerCollisionMatrix;
struct ColliderState;

// Whether two colliders may touch, as engines have it: never two parts of one body; at least one
// side has a rigid body; two solid colliders need a dynamic body between them (kinematic and
// static solids pass through each other); and their layers collide.
[[nodiscard]] bool MayTouch(const ColliderState& a, const ColliderState& b,
                            const LayerCollisionMatrix& matrix);

// The same rule for two Bullet objects; a body's compound stands for all its solid colliders, so
// it passes when any of them may touch the other side.
[[nodiscard]] bool MayPair(const BulletUser& a, const BulletUser& b,
                           const LayerCollisionMatrix& matrix);

// Applies MayPair in Bullet's broadphase.
class PairFilter final : public btOverlapFilterCallback {
  public:
    explicit PairFilter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

  private:
    const LayerCollisionMatrix& matrix_;
};

// Lets compound shapes skip child pairs whose layers do not collide. Bullet offers this hook only
// as a process-wide function; ours keeps no state and reads the matrix through the shapes' owners.
void InstallChildShapeFilter();

}  // namespace platform
