/*
 * Reaches the 2D world through the current engine's PhysicsWorld, which owns it.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace platform {

PhysicsWorld2D& Physics2D::world() {
    return Engine::Current().System<PhysicsWorld>().world2D();
}

}  // namespace platform
