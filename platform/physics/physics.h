/*
 * Gives static access to the current engine's 3D physics world. It keeps no state: each call
 * fetches the world through world() and passes its arguments on unchanged, so settings made here
 * belong to that engine's world and not to this class.
 */
#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/physics_world.h"

namespace platform {

// The current engine's 3D physics world, for behaviour code; see PhysicsWorld for the contracts.
class Physics {
  public:
    // The platform:: prefix is needed because inside the class the plain name means this member.
    // The default arguments below use these copies.
    static constexpr LayerMaskBits kDefaultRaycastLayers = platform::kDefaultRaycastLayers;
    static constexpr LayerMaskBits kAllLayers = platform::kAllLayers;

    [[nodiscard]] static PhysicsWorld& world();

    static void SetAutoSimulation(bool on) { world().SetAutoSimulation(on); }
    [[nodiscard]] static bool autoSimulation() { return world().autoSimulation(); }
    // Contact and trigger hooks run inside this call, before it returns.
    static void Simulate(float dt) { world().Simulate(dt); }
    static void SyncTransforms() { world().SyncTransforms(); }
    [[nodiscard]] static glm::vec3 gravity() { return world().gravity(); }
    static void setGravity(const glm::vec3& g) { world().setGravity(g); }

    // Passing false makes the layers collide again. Layers outside 0..31 are logged and change
    // nothing.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        world().IgnoreLayerCollision(a, b, ignore);
    }
    // True means the pair is ignored, the opposite of LayerCollisionMatrix::Collides.
    [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b) {
        return world().GetIgnoreLayerCollision(a, b);
    }

    // While this is off, objects moved since the last sync are queried at their old place until
    // SyncTransforms or a step runs.
    static void SetAutoSyncTransforms(bool on) { world().SetAutoSyncTransforms(on); }
    [[nodiscard]] static bool autoSyncTransforms() { return world().autoSyncTransforms(); }
    [[nodiscard]] static bool queriesHitTriggers() { return world().queriesHitTriggers(); }
    static void setQueriesHitTriggers(bool hit) { world().setQueriesHitTriggers(hit); }
    // UseGlobal follows queriesHitTriggers at the time of the call; other values override it for
    // this query only.
    [[nodiscard]] static std::optional<RaycastHit> Raycast(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kUnlimitedDistance,
        LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return world().Raycast(origin, direction, maxDistance, mask, triggers);
    }
    [[nodiscard]] static std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = kUnlimitedDistance,
        LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return world().Raycast(ray, maxDistance, mask, triggers);
    }
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kUnlimitedDistance,
        LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return world().RaycastAll(origin, direction, maxDistance, mask, triggers);
    }
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kUnlimitedDistance,
        LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return world().RaycastAll(ray, maxDistance, mask, triggers);
    }
    // The orientation comes before the distance, so a caller that limits the distance has to pass
    // an orientation too.
    [[nodiscard]] static std::optional<RaycastHit> BoxCast(
        const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
        const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
        float maxDistance = kUnlimitedDistance, LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return world().BoxCast(center, halfExtents, direction, orientation, maxDistance, mask,
                               triggers);
    }
    // Unlike the casts above, the default mask here is every layer, so colliders on the "Ignore
    // Raycast" layer are found as well.
    [[nodiscard]] static std::vector<Collider*> OverlapBox(
        const glm::vec3& center, const glm::vec3& halfExtents,
        const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
        LayerMaskBits mask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return world().OverlapBox(center, halfExtents, orientation, mask, triggers);
    }
};

}  // namespace platform
