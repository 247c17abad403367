#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/query_triggers.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/ray.h"

namespace platform {

class Collider;
class RigidBody;
struct WorldState;

inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

// The engine's physics: a Bullet world for RigidBody and Collider behaviours and the 2D overlap
// world for Collider2D. Each fixed step (PhysicsStep, after the behaviours' OnPhysicsStep) it
// synchronises with the scene, simulates, writes dynamic bodies back to their objects and
// delivers contact and trigger hooks to the behaviours of both objects of each pair.
// Reach it through Physics (the current engine's) or Engine::System<PhysicsWorld>().
class PhysicsWorld final : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- simulation ---
    // Off: steps neither move bodies nor deliver events; pairs are compared again on resuming.
    void SetAutoSimulation(bool on) noexcept;
    [[nodiscard]] bool autoSimulation() const noexcept;
    // One step of dt seconds now, with its events, whether or not automatic simulation is on.
    void Simulate(float dt);
    // Brings the Bullet world up to date with the scene now; queries do this themselves.
    void SyncTransforms();
    [[nodiscard]] glm::vec3 gravity() const noexcept;
    void setGravity(const glm::vec3& metresPerSecondSquared) noexcept;

    // --- layers: the collision matrix; a change takes effect at the next step ---
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    [[nodiscard]] bool GetIgnoreLayerCollision(int a, int b) const;

    // --- queries ---
    // Queries see colliders created earlier in the same frame and, while autoSyncTransforms is
    // on (the default), objects moved since the last step. That check looks at every body and
    // collider (about 2 µs per query for 160 of them); a game casting many rays a frame may
    // switch it off and call SyncTransforms() once before them. Directions need not be unit
    // length; distances are in metres.
    void SetAutoSyncTransforms(bool on) noexcept;
    [[nodiscard]] bool autoSyncTransforms() const noexcept;
    [[nodiscard]] bool queriesHitTriggers() const noexcept;
    void setQueriesHitTriggers(bool hit) noexcept;
    [[nodiscard]] std::optional<RaycastHit> Raycast(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kUnlimitedDistance,
        LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal);
    [[nodiscard]] std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = kUnlimitedDistance,
        LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return Raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
    }
    // Every hit, nearest first.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kUnlimitedDistance,
        LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal);
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kUnlimitedDistance,
        LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return RaycastAll(ray.origin, ray.direction, maxDistance, mask, triggers);
    }
    // A box of the given half extents and orientation swept along direction: the first collider
    // it would touch. Colliders it overlaps at the start are not reported.
    [[nodiscard]] std::optional<RaycastHit> BoxCast(
        const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
        const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
        float maxDistance = kUnlimitedDistance, LayerMaskBits mask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The colliders the box overlaps (touching is not overlapping), in creation order.
    [[nodiscard]] std::vector<Collider*> OverlapBox(
        const glm::vec3& center, const glm::vec3& halfExtents,
        const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
        LayerMaskBits mask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);

    // --- the 2D overlap world ---
    [[nodiscard]] PhysicsWorld2D& world2D() noexcept { return world2D_; }

    // --- for the behaviours' enable, disable and destroy hooks ---
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // A collider is being destroyed: exits it still owes are delivered now.
    void Destroyed(Collider& collider);

    // --- EngineSystem ---
    // A new frame: a scene unload is over, pairs end with exits again.
    void BeginFrame() override;
    void PhysicsStep(float dt) override;
    // Pairs ended by the unload end without exits, as engines have it.
    void SceneUnloading() override;

  private:
    void PrepareForQuery();
    [[nodiscard]] bool HitTriggers(QueryTriggers triggers) const noexcept;

    std::unique_ptr<WorldState> state_;
    PhysicsWorld2D world2D_;
};

}  // namespace platform
