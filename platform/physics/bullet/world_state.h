#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/bullet/bullet_world.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_collision_matrix.h"

namespace platform {

struct BodyState;
struct ColliderState;

// Everything a PhysicsWorld holds. Bodies and colliders are listed in registration order.
struct WorldState {
    LayerCollisionMatrix matrix;
    BulletWorld bullet{matrix};
    std::vector<BodyState*> bodies;
    std::vector<ColliderState*> colliders;
    ContactTracker contacts;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool structureDirty = false;  // registrations wait for colliders to be placed
    bool autoSimulation = true;
    bool autoSyncTransforms = true;  // queries synchronise poses first
    bool queriesHitTriggers = true;
    bool quietExits = false;  // a scene is unloading: pairs end without exits
};

}  // namespace platform
