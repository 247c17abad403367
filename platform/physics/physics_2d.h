/*
 * Gives static access to the 2D overlap world of the current engine, fetching it anew on each call
 * and keeping no state of its own.
 */
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world_2d.h"

namespace platform {

class Collider2D;

// The current engine's 2D areas, for behaviour code; see PhysicsWorld2D for the contracts.
class Physics2D {
  public:
    [[nodiscard]] static PhysicsWorld2D& world();

    // The default mask leaves out the "Ignore Raycast" layer.
    [[nodiscard]] static Collider2D* OverlapPoint(const glm::vec2& point,
                                                  LayerMaskBits mask = kDefaultRaycastLayers) {
        return world().OverlapPoint(point, mask);
    }
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(
        const glm::vec2& point, LayerMaskBits mask = kDefaultRaycastLayers) {
        return world().OverlapPointAll(point, mask);
    }
    // Physics::IgnoreLayerCollision changes only the 3D matrix, so rules for 2D layers have to be
    // set here.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        world().IgnoreLayerCollision(a, b, ignore);
    }
    [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b) {
        return world().GetIgnoreLayerCollision(a, b);
    }
    // Separate from the 3D switch: PhysicsWorld::PhysicsStep checks each one on its own.
    static void SetAutoSimulation(bool on) { world().SetAutoSimulation(on); }
    [[nodiscard]] static bool autoSimulation() { return world().autoSimulation(); }
    // Recomputes the overlaps now, with their hooks.
    static void Simulate() { world().Step(); }
};

}  // namespace platform
