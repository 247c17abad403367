/*
 * Chooses where each collider lives in Bullet and moves it when that choice changes.
 * PlaceColliders compares a collider's current body with the nearest registered one and refiles it
 * through Detach and Attach. Attach measures solid colliders against the body's placed pose, so
 * bodies must be posed first. FileBodies comes last, because layer masks and mass are computed
 * from the finished compounds.
 */
#include "platform/physics/bullet/collider_placement.h"

#include <algorithm>

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/bullet/collider_state.h"
#include "platform/physics/bullet/world_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/geometry/object_pose.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// The nearest enabled body on the collider's object or a parent.
BodyState* BodyFor(const ColliderState& c) {
    for (SceneObject* o = &c.owner.object(); o; o = o->parent()) {
        // A body that is not registered does not end the search; the walk goes on to the parents.
        if (RigidBody* rb = o->GetBehaviour<RigidBody>(); rb && rb->physicsState().registered) {
            return &rb->physicsState();
        }
    }
    return nullptr;
}

// Attach sends a collider with a body here only if it is a trigger, so c.body alone tells a moving
// trigger (kinematic) from a static collider.
void FileAlone(WorldState& w, ColliderState& c) {
    int flags =
        c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    c.standalone.setCollisionFlags(flags);
    c.standalone.setCollisionShape(c.shape.get());
    PlaceStandalone(c);
    // Static objects sleep, so Bullet leaves their bounds alone until we move them; a trigger
    // riding a body stays awake.
    c.standalone.forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    w.bullet.AddStandalone(c);
    c.placement = ColliderState::Placement::Standalone;
}

void Attach(WorldState& w, ColliderState& c, BodyState* body) {
    c.body = body;
    c.trigger = c.owner.isTrigger();
    c.layer = ValidLayer(c.owner.object().layer());
    c.box = BoxFromScene(c);
    c.FitShape();
    c.needsPlacement = false;
    c.needsReAdd = false;
    if (!body) {
        FileAlone(w, c);
        return;
    }
    // Triggers are listed too, though not in the compound, so that write-back can carry them along
    // and unregistering the body can detach them.
    body->colliders.push_back(&c);
    if (c.trigger) {
        FileAlone(w, c);
        return;
    }
    c.local = InBodyFrame(*body, c.box);
    body->compound.addChildShape(CenterOf(c.local), c.shape.get());
    c.placement = ColliderState::Placement::CompoundChild;
    TouchBody(*body);
}

}  // namespace

OrientedBox BoxFromScene(ColliderState& c) {
    c.shapeInput = c.owner.localBox();
    c.watch.Remember(c.owner.object());
    return BoxOnObject(WorldPoseOf(c.owner.object()), c.shapeInput.center, c.shapeInput.size);
}

OrientedBox InBodyFrame(const BodyState& body, const OrientedBox& world) {
    // The conjugate undoes a unit rotation. With the body at (10, 0, 0) turned 90 degrees about Y,
    // a box at (12, 0, 0) has offset (2, 0, 0) and local centre (0, 0, 2).
    const glm::quat toBody = glm::conjugate(body.placedRotation);
    return {toBody * (world.center - body.placedPosition), toBody * world.rotation,
            world.halfExtents};
}

void PlaceStandalone(ColliderState& c) {
    c.standalone.setWorldTransform(CenterOf(c.box));
    c.standalone.setInterpolationWorldTransform(CenterOf(c.box));
}

void TouchBody(BodyState& body) {
    body.massDirty = true;
    body.needsReAdd = body.inWorld;  // its layers may have changed: filter its pairs again
    body.boundsStale = true;
    body.rigid.activate(true);
}

// Does nothing harmful to a collider that was never placed. The body pointer is cleared last,
// since both the compound and the body's list are reached through it.
void Detach(WorldState& w, ColliderState& c) {
    if (c.inCompound()) {
        c.body->compound.removeChildShape(c.shape.get());
        TouchBody(*c.body);
    } else if (c.filedAlone()) {
        w.bullet.RemoveStandalone(c);
    }
    if (c.body) {
        std::erase(c.body->colliders, &c);
    }
    c.body = nullptr;
    c.placement = ColliderState::Placement::None;
}

void PlaceColliders(WorldState& w) {
    w.structureDirty = false;
    for (ColliderState* c : w.colliders) {
        BodyState* wanted = BodyFor(*c);
        // A static collider wants no body and starts with none, so the comparison alone would skip
        // its first filing; needsPlacement forces it.
        if (!c->needsPlacement && c->body == wanted) {
            continue;
        }
        Detach(w, *c);
        Attach(w, *c, wanted);
    }
}

void FileBodies(WorldState& w) {
    for (BodyState* b : w.bodies) {
        if (!b->massDirty && !b->needsReAdd && b->inWorld) {
            continue;
        }
        // Rebuilt from solid children only: children on layers 2 and 5 leave those two bits set.
        // Triggers are filtered through their own objects.
        b->solidLayers = 0;
        for (const ColliderState* c : b->colliders) {
            if (c->inCompound()) {
                b->solidLayers |= LayerBit(c->layer);
            }
        }
        if (b->massDirty) {
            // Must precede AddBody, because Bullet looks at the body's mass and flags when it is
            // added.
            b->UpdateMassProperties();
        }
        if (!b->inWorld) {
            w.bullet.AddBody(*b);
            b->inWorld = true;
        } else if (b->needsReAdd) {
            // Filing anew drops the body's pairs, so the filter sees its new rules.
            w.bullet.RemoveBody(*b);
            w.bullet.AddBody(*b);
        }
        b->needsReAdd = false;
    }
    for (ColliderState* c : w.colliders) {
        if (!c->needsReAdd) {
            continue;
        }
        if (c->filedAlone()) {
            w.bullet.RemoveStandalone(*c);
            w.bullet.AddStandalone(*c);
        }
        c->needsReAdd = false;
    }
}

}  // namespace platform
