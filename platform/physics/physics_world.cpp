/*
 * Ties the scene to a Bullet world and runs both the 3D step and the 2D overlap step. Behaviours
 * register their physics state through Add and Remove, and steps and queries then work on the
 * shared WorldState. Steps and queries both bring that state up to date before using it, so
 * results reflect the scene and not the previous step. A scene unload sets a quiet flag that lasts
 * until the next BeginFrame.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/collider_state.h"
#include "platform/physics/bullet/manifold_reader.h"
#include "platform/physics/bullet/pair_rules.h"
#include "platform/physics/bullet/world_queries.h"
#include "platform/physics/bullet/world_state.h"
#include "platform/physics/bullet/world_sync.h"
#include "platform/physics/collider.h"
#include "platform/physics/geometry/box_queries.h"
#include "platform/physics/rigid_body.h"

namespace platform {

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<WorldState>()) {}

// Defined here because unique_ptr needs the complete WorldState to delete it, and the header only
// declares that type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetAutoSimulation(bool on) noexcept {
    state_->autoSimulation = on;
}
bool PhysicsWorld::autoSimulation() const noexcept {
    return state_->autoSimulation;
}

void PhysicsWorld::Simulate(float dt) {
    WorldState& w = *state_;
    // The order matters: the scene's changes must reach Bullet before it steps, and the results
    // must be written back before contact hooks run, so that the hooks see objects at their new
    // places.
    SyncWorldWithScene(w);
    PrepareBodiesForStep(w, dt);
    w.bullet.Step(dt);
    WriteBackBodies(w);
    w.contacts.Step(ReadTouchingPairs(w.bullet.dispatcher(), w.matrix),
                    [&w](const Collider& a, const Collider& b) {
                        // Registration is tested first, so a collider that has left the world
                        // fails before its rules or box are looked at. The boxes may be up to
                        // kContactOffset apart and still pass.
                        const ColliderState& sa = a.physicsState();
                        const ColliderState& sb = b.physicsState();
                        return sa.registered && sb.registered && MayTouch(sa, sb, w.matrix) &&
                               BoxesWithin(sa.box, sb.box, kContactOffset);
                    });
}

void PhysicsWorld::SyncTransforms() {
    SyncWorldWithScene(*state_);
}

glm::vec3 PhysicsWorld::gravity() const noexcept {
    return state_->gravity;
}
void PhysicsWorld::setGravity(const glm::vec3& g) noexcept {
    state_->gravity = g;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    WorldState& w = *state_;
    w.matrix.SetIgnored(a, b, ignore);
    // Existing pairs were filtered under the old rules: file everything anew at the next sync.
    for (BodyState* body : w.bodies) {
        // Bodies not in the world need no mark, since they will be filed under the new rules when
        // they are added.
        body->needsReAdd = body->inWorld;
    }
    for (ColliderState* c : w.colliders) {
        c->needsReAdd = c->filedAlone();
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // The matrix stores which layers collide, so the answer is inverted. A layer outside 0..31 is
    // read as the default layer.
    return !state_->matrix.Collides(a, b);
}

bool PhysicsWorld::queriesHitTriggers() const noexcept {
    return state_->queriesHitTriggers;
}
void PhysicsWorld::setQueriesHitTriggers(bool hit) noexcept {
    state_->queriesHitTriggers = hit;
}

bool PhysicsWorld::HitTriggers(QueryTriggers triggers) const noexcept {
    // With UseGlobal the world's setting decides; otherwise only Collide lets triggers be hit,
    // whatever the setting says.
    return triggers == QueryTriggers::UseGlobal ? state_->queriesHitTriggers
                                                : triggers == QueryTriggers::Collide;
}

void PhysicsWorld::SetAutoSyncTransforms(bool on) noexcept {
    state_->autoSyncTransforms = on;
}
bool PhysicsWorld::autoSyncTransforms() const noexcept {
    return state_->autoSyncTransforms;
}

void PhysicsWorld::PrepareForQuery() {
    if (state_->autoSyncTransforms) {
        SyncWorldWithScene(*state_);
    } else {
        // Even without the full sync, additions and removals are brought in, so a collider created
        // earlier in the frame can be hit.
        SyncRegistrations(*state_);
    }
    // Comes after the sync, so the bounds are refreshed from the current state.
    RefreshQueryBounds(*state_);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMaskBits mask,
                                                QueryTriggers triggers) {
    PrepareForQuery();
    return CastRay(*state_, origin, direction, maxDistance, mask, HitTriggers(triggers));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 LayerMaskBits mask, QueryTriggers triggers) {
    PrepareForQuery();
    return CastRayAll(*state_, origin, direction, maxDistance, mask, HitTriggers(triggers));
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::vec3& direction,
                                                const glm::quat& orientation, float maxDistance,
                                                LayerMaskBits mask, QueryTriggers triggers) {
    PrepareForQuery();
    return CastBox(*state_, center, halfExtents, direction, orientation, maxDistance, mask,
                   HitTriggers(triggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::quat& orientation, LayerMaskBits mask,
                                                QueryTriggers triggers) {
    PrepareForQuery();
    return FindOverlapping(*state_, center, halfExtents, orientation, mask, HitTriggers(triggers));
}

void PhysicsWorld::Add(RigidBody& body) {
    RegisterBody(*state_, body.physicsState());
}
void PhysicsWorld::Remove(RigidBody& body) {
    UnregisterBody(*state_, body.physicsState());
}
void PhysicsWorld::Add(Collider& collider) {
    RegisterCollider(*state_, collider.physicsState());
}
void PhysicsWorld::Remove(Collider& collider) {
    UnregisterCollider(*state_, collider.physicsState());
}

void PhysicsWorld::Destroyed(Collider& collider) {
    // During a scene unload quietExits is true, and it is passed on so that the exits follow the
    // unload's rule.
    state_->contacts.DeliverExitsOf(collider, state_->quietExits);
}

void PhysicsWorld::BeginFrame() {
    // Both worlds keep their own quiet flag, so it has to be cleared in each, just as
    // SceneUnloading sets it in each.
    state_->quietExits = false;
    world2D_.SetQuietExits(false);
}

void PhysicsWorld::PhysicsStep(float dt) {
    // Only automatic stepping is gated here; a direct Simulate call steps regardless. The 3D step
    // runs first, so 2D overlaps are computed after dynamic bodies have been written back to their
    // objects.
    if (state_->autoSimulation) {
        Simulate(dt);
    }
    if (world2D_.autoSimulation()) {
        world2D_.Step();
    }
}

void PhysicsWorld::SceneUnloading() {
    state_->quietExits = true;
    world2D_.SetQuietExits(true);
}

}  // namespace platform
