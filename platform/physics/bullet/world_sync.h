#pragma once

namespace platform {

struct BodyState;
struct ColliderState;
struct WorldState;

// Registration, as the behaviours enable and disable. Adding is filed at the next
// synchronisation; removing takes the Bullet objects out at once.
void RegisterBody(WorldState& w, BodyState& body);
void UnregisterBody(WorldState& w, BodyState& body);
void RegisterCollider(WorldState& w, ColliderState& collider);
void UnregisterCollider(WorldState& w, ColliderState& collider);

// Brings Bullet up to date with the scene: new registrations, which body each collider moves
// with, trigger switches, layers, shapes and poses (kinematic bodies follow their objects, moved
// dynamic ones are teleported). Cheap when nothing changed.
void SyncWorldWithScene(WorldState& w);
// Files new registrations only; poses stay as the last synchronisation left them.
void SyncRegistrations(WorldState& w);
// Just before a step: per-body gravity and drag, and the velocity each body enters it with.
void PrepareBodiesForStep(WorldState& w, float dt);
// Just after a step: dynamic bodies write their pose to their objects and their colliders follow.
// Frozen axes need no help: Bullet's linear and angular factors keep them exactly.
void WriteBackBodies(WorldState& w);
// Broadphase bounds of whatever moved since, so queries find it.
void RefreshQueryBounds(WorldState& w);

}  // namespace platform
