#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"

namespace platform {

class Collider;
struct WorldState;

// Queries over a synchronised world: Bullet's broadphase finds the candidates, exact box tests
// decide. `hitTriggers` is already resolved; directions need not be unit length.
[[nodiscard]] std::optional<RaycastHit> CastRay(WorldState& w, const glm::vec3& origin,
                                                const glm::vec3& direction, float maxDistance,
                                                LayerMaskBits mask, bool hitTriggers);
// Every hit, nearest first (equal distances in creation order).
[[nodiscard]] std::vector<RaycastHit> CastRayAll(WorldState& w, const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 LayerMaskBits mask, bool hitTriggers);
[[nodiscard]] std::optional<RaycastHit> CastBox(WorldState& w, const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::vec3& direction,
                                                const glm::quat& orientation, float maxDistance,
                                                LayerMaskBits mask, bool hitTriggers);
// The colliders overlapping the box, in creation order.
[[nodiscard]] std::vector<Collider*> FindOverlapping(WorldState& w, const glm::vec3& center,
                                                     const glm::vec3& halfExtents,
                                                     const glm::quat& orientation,
                                                     LayerMaskBits mask, bool hitTriggers);

}  // namespace platform
