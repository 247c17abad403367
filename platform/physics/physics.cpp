/*
 * Looks up the physics world among the current engine's systems on each call.
 */
#include "platform/physics/physics.h"

#include "platform/scene/engine.h"

namespace platform {

PhysicsWorld& Physics::world() {
    return Engine::Current().System<PhysicsWorld>();
}

}  // namespace platform
