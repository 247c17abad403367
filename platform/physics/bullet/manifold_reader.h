#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/contact_tracker.h"

namespace platform {

class LayerCollisionMatrix;

// The touching contact points (distance 0 or less) of Bullet's manifolds, one candidate per point,
// mapped to our colliders (a compound's points carry the child index) and filtered by MayTouch,
// since a manifold may outlive a rule change by a step.
[[nodiscard]] std::vector<TouchCandidate> ReadTouchingPairs(btCollisionDispatcher& dispatcher,
                                                            const LayerCollisionMatrix& matrix);

}  // namespace platform
