#pragma once

#include "platform/physics/geometry/oriented_box.h"

namespace platform {

struct BodyState;
struct ColliderState;
struct WorldState;

// Where colliders live in Bullet: a solid collider of a body is a child of the body's compound,
// any other one a collision object of its own. Shared by registration and synchronisation.

// The collider's world box from its object now; remembers what it was computed from.
[[nodiscard]] OrientedBox BoxFromScene(ColliderState& c);
// A world box in the frame of a body placed at its object's pose.
[[nodiscard]] OrientedBox InBodyFrame(const BodyState& body, const OrientedBox& world);
// Moves a collider's own collision object to its box.
void PlaceStandalone(ColliderState& c);
// A body's compound or layers changed: new mass, bounds, and a new filing for the filter.
void TouchBody(BodyState& body);
// Takes a collider out of Bullet (and off its body).
void Detach(WorldState& w, ColliderState& c);
// Files every collider whose body (the nearest enabled one above it) or trigger switch changed.
void PlaceColliders(WorldState& w);
// Adds new bodies, and refiles bodies and colliders whose rules or shapes changed.
void FileBodies(WorldState& w);

}  // namespace platform
