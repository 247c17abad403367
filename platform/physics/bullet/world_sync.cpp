/*
 * Carries poses and settings from the scene into Bullet before a step, and dynamic poses back
 * afterwards. Bodies are synchronised before colliders, because a solid collider's local box is
 * measured from its body's placed pose; placement and filing follow. Registration only lists
 * objects and raises flags, and Bullet sees them at the next synchronisation. Each side remembers
 * what it last exchanged, so a write-back is not mistaken for a scene edit, nor an unmoved body
 * for a moved one.
 */
#include "platform/physics/bullet/world_sync.h"

#include <algorithm>

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/bullet/collider_placement.h"
#include "platform/physics/bullet/collider_state.h"
#include "platform/physics/bullet/world_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/geometry/object_pose.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// The inverse of InBodyFrame: an unturned body at (10, 0, 0) with a local centre of (2, 1, 0)
// gives (12, 1, 0).
OrientedBox InWorldFrame(const btTransform& bodyPose, const OrientedBox& local) {
    const btTransform t = bodyPose * CenterOf(local);
    return {ToGlm(t.getOrigin()), ToGlm(t.getRotation()), local.halfExtents};
}

// Searched afresh each time, because Bullet fills a removed child's slot with the last child and
// so changes indices.
int ChildIndexOf(const BodyState& body, const ColliderState& c) {
    for (int i = 0; i < body.compound.getNumChildShapes(); ++i) {
        if (body.compound.getChildShape(i) == c.shape.get()) {
            return i;
        }
    }
    return -1;
}

void SyncBodyPose(BodyState& b) {
    const SceneObject& object = b.owner.object();
    if (b.placed && !b.watch.Changed(object)) {
        return;
    }
    b.watch.Remember(object);
    const ObjectPose pose = WorldPoseOf(object);
    // A reported change that leaves the world pose equal must not wake the body or disturb its
    // motion.
    if (b.placed && pose.position == b.placedPosition && pose.rotation == b.placedRotation) {
        return;
    }
    const btTransform t = ToBullet(pose.position, pose.rotation);
    b.rigid.setWorldTransform(t);
    // A kinematic body keeps its previous pose for interpolation: Bullet derives its velocity.
    if (!b.kinematic || !b.placed) {
        // On first placement both poses are set, or a kinematic body appearing at (100, 0, 0)
        // would seem to have travelled there in one step.
        b.rigid.setInterpolationWorldTransform(t);
    }
    if (!b.kinematic) {
        b.rigid.activate(true);
    }
    b.placed = true;
    b.placedPosition = pose.position;
    b.placedRotation = pose.rotation;
    // Lets WriteBackBodies see that a body still at this pose has not been moved by Bullet.
    b.written = t;
    b.boundsStale = true;
}

void SyncCompoundChild(ColliderState& c, const OrientedBox& world) {
    BodyState& body = *c.body;
    const OrientedBox local = InBodyFrame(body, world);
    c.box = world;
    // When the body and its child move together, the world box changes but the local one does not,
    // so the compound is left alone.
    if (local == c.local && c.ShapeFits()) {
        return;
    }
    c.local = local;
    const int index = ChildIndexOf(body, c);
    if (!c.ShapeFits()) {
        // The order matters: the index is found through the old shape, and FitShape destroys that
        // shape, so the compound must let go of it first.
        body.compound.removeChildShapeByIndex(index);
        c.FitShape();
        body.compound.addChildShape(CenterOf(local), c.shape.get());
        body.massDirty = true;
    } else {
        body.compound.updateChildTransform(index, CenterOf(local));
    }
    body.boundsStale = true;
    body.rigid.activate(true);
}

void SyncStandalone(WorldState& w, ColliderState& c, const OrientedBox& world) {
    if (world == c.box && c.ShapeFits()) {
        return;
    }
    c.box = world;
    if (c.FitShape()) {
        c.standalone.setCollisionShape(c.shape.get());
        c.needsReAdd = true;
    }
    PlaceStandalone(c);
    // A replaced shape waits for FileBodies, which files the object anew and gets new bounds that
    // way; a mere move needs only the refresh.
    if (!c.needsReAdd) {
        w.bullet.RefreshBounds(c.standalone);
    }
}

void SyncCollider(WorldState& w, ColliderState& c) {
    if (c.placement == ColliderState::Placement::None) {
        // Not filed yet: Attach will read its box, layer and trigger switch from the scene.
        return;
    }
    if (c.owner.isTrigger() != c.trigger) {
        c.needsPlacement = true;  // solid and trigger colliders are filed differently
        w.structureDirty = true;
        return;
    }
    if (const int layer = ValidLayer(c.owner.object().layer()); layer != c.layer) {
        c.layer = layer;
        if (c.inCompound()) {
            // A solid collider's layer is part of its body's mask, so the whole body is refiled.
            TouchBody(*c.body);
        } else {
            c.needsReAdd = true;
        }
    }
    const SceneObject& object = c.owner.object();
    const LocalBox& input = c.owner.localBox();
    // Both sources of the world box are checked: the collider's own box and its object's
    // transform.
    if (input == c.shapeInput && !c.watch.Changed(object)) {
        return;
    }
    c.shapeInput = input;
    c.watch.Remember(object);
    const OrientedBox world = BoxOnObject(WorldPoseOf(object), input.center, input.size);
    if (c.inCompound()) {
        SyncCompoundChild(c, world);
    } else {
        SyncStandalone(w, c, world);
    }
}

}  // namespace

void RegisterBody(WorldState& w, BodyState& body) {
    body.registered = true;
    // Forces a full placement at the next synchronisation, even if the object has not moved since
    // an earlier registration.
    body.placed = false;
    body.ApplySettings();
    body.massDirty = true;
    w.bodies.push_back(&body);
    w.structureDirty = true;
}

void UnregisterBody(WorldState& w, BodyState& body) {
    // A copy, because Detach erases each collider from the body's own list.
    const std::vector<ColliderState*> attached = body.colliders;
    for (ColliderState* c : attached) {
        Detach(w, *c);
        // Without a further body above, the collider wants none and now has none, so only this
        // flag gets it filed again as static.
        c->needsPlacement = true;
    }
    if (body.inWorld) {
        w.bullet.RemoveBody(body);
    }
    body.inWorld = false;
    body.registered = false;
    // Detach may have set this through TouchBody.
    body.needsReAdd = false;
    std::erase(w.bodies, &body);
    w.structureDirty = true;
}

void RegisterCollider(WorldState& w, ColliderState& collider) {
    collider.registered = true;
    collider.matrix = &w.matrix;
    collider.needsPlacement = true;
    w.colliders.push_back(&collider);
    w.structureDirty = true;
}

void UnregisterCollider(WorldState& w, ColliderState& collider) {
    // No structureDirty needed: no other collider's placement depends on this one, and TouchBody
    // has already flagged a body that lost a solid child.
    Detach(w, collider);
    collider.registered = false;
    collider.needsPlacement = true;
    std::erase(w.colliders, &collider);
    w.contacts.Forget(collider.owner, w.quietExits);
}

void SyncWorldWithScene(WorldState& w) {
    for (BodyState* b : w.bodies) {
        SyncBodyPose(*b);
    }
    for (ColliderState* c : w.colliders) {
        SyncCollider(w, *c);
    }
    if (w.structureDirty) {
        PlaceColliders(w);
    }
    FileBodies(w);
}

// The lighter variant: only bodies never placed get a pose, and moved objects that are already
// filed keep their old one in Bullet.
void SyncRegistrations(WorldState& w) {
    for (BodyState* b : w.bodies) {
        if (!b->placed) {
            SyncBodyPose(*b);
        }
    }
    if (w.structureDirty) {
        PlaceColliders(w);
    }
    FileBodies(w);
}

void PrepareBodiesForStep(WorldState& w, float dt) {
    for (BodyState* b : w.bodies) {
        btRigidBody& r = b->rigid;
        if (b->kinematic) {
            continue;
        }
        const RigidBody& owner = b->owner;
        // Set before every step, because adding a body to Bullet resets its gravity to the world's
        // zero. Bullet scales it by mass, so FileBodies must have updated the mass first.
        r.setGravity(owner.useGravity() ? ToBullet(w.gravity) : btVector3(0.0f, 0.0f, 0.0f));
        if (owner.drag() > 0.0f) {
            // Dividing slows without ever reversing. Drag 0.5 over 0.02 s turns 10 into about 9.9,
            // and drag 100 turns it into about 3.33.
            r.setLinearVelocity(r.getLinearVelocity() / (1.0f + owner.drag() * dt));
        }
        if (owner.angularDrag() > 0.0f) {
            r.setAngularVelocity(r.getAngularVelocity() / (1.0f + owner.angularDrag() * dt));
        }
        // Taken after drag but before the solver changes it, so contacts can report the speed of
        // approach.
        b->velocityBeforeStep = ToGlm(r.getLinearVelocity());
    }
}

void WriteBackBodies(WorldState& w) {
    for (BodyState* b : w.bodies) {
        if (b->kinematic || !b->inWorld) {
            continue;
        }
        const btTransform& t = b->rigid.getWorldTransform();
        if (t == b->written) {
            continue;  // asleep or blocked: nothing moved
        }
        SceneObject& object = b->owner.object();
        object.setPosition(ToGlm(t.getOrigin()));
        object.setRotation(ToGlm(t.getRotation()));
        // Read back instead of reusing t, so that the next exact comparison in SyncBodyPose
        // matches what the scene returns.
        const ObjectPose pose = WorldPoseOf(object);
        b->placedPosition = pose.position;
        b->placedRotation = pose.rotation;
        b->watch.Remember(object);
        b->written = t;
        b->boundsStale = true;
        for (ColliderState* c : b->colliders) {
            if (c->inCompound()) {
                // Solid children follow from Bullet's pose and their fixed local box; remembering
                // the transform keeps SyncCollider from measuring them again.
                c->box = InWorldFrame(t, c->local);
                c->watch.Remember(c->owner.object());
            } else {
                c->box = BoxFromScene(*c);
                PlaceStandalone(*c);
                c->boundsStale = true;
            }
        }
    }
}

// Brings the broadphase up to date after moves, for queries. Objects outside Bullet just lose the
// flag, since adding them computes their bounds.
void RefreshQueryBounds(WorldState& w) {
    for (BodyState* b : w.bodies) {
        if (b->boundsStale) {
            if (b->inWorld) {
                w.bullet.RefreshBounds(b->rigid);
            }
            b->boundsStale = false;
        }
    }
    for (ColliderState* c : w.colliders) {
        if (c->boundsStale) {
            if (c->filedAlone()) {
                w.bullet.RefreshBounds(c->standalone);
            }
            c->boundsStale = false;
        }
    }
}

}  // namespace platform
