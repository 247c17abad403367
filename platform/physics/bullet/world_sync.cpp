#include "platform/physics/bullet/world_sync.h"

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

// The collider's world box from its object now, remembering what it was computed from.
OrientedBox BoxFromScene(ColliderState& c) {
    c.shapeInput = c.owner.localBox();
    c.watch.Remember(c.owner.object());
    return BoxOnObject(WorldPoseOf(c.owner.object()), c.shapeInput.center, c.shapeInput.size);
}

// A world box in the frame of a body placed at its object's pose.
OrientedBox InBodyFrame(const BodyState& body, const OrientedBox& world) {
    const glm::quat toBody = glm::conjugate(body.placedRotation);
    return {toBody * (world.center - body.placedPosition), toBody * world.rotation,
            world.halfExtents};
}

OrientedBox InWorldFrame(const btTransform& bodyPose, const OrientedBox& local) {
    const btTransform t = bodyPose * CenterOf(local);
    return {ToGlm(t.getOrigin()), ToGlm(t.getRotation()), local.halfExtents};
}

int ChildIndexOf(const BodyState& body, const ColliderState& c) {
    for (int i = 0; i < body.compound.getNumChildShapes(); ++i) {
        if (body.compound.getChildShape(i) == c.shape.get()) {
            return i;
        }
    }
    return -1;
}

// The nearest enabled body on the collider's object or a parent.
BodyState* BodyFor(const ColliderState& c) {
    for (SceneObject* o = &c.owner.object(); o; o = o->parent()) {
        if (RigidBody* rb = o->GetBehaviour<RigidBody>(); rb && rb->physicsState().registered) {
            return &rb->physicsState();
        }
    }
    return nullptr;
}

void TouchBody(BodyState& body) {
    body.massDirty = true;
    body.needsReAdd = body.inWorld;  // its layers may have changed: filter its pairs again
    body.boundsStale = true;
    body.rigid.activate(true);
}

void PlaceStandalone(ColliderState& c) {
    c.standalone.setWorldTransform(CenterOf(c.box));
    c.standalone.setInterpolationWorldTransform(CenterOf(c.box));
}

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

void SyncBodyPose(BodyState& b) {
    const SceneObject& object = b.owner.object();
    if (b.placed && !b.watch.Changed(object)) {
        return;
    }
    b.watch.Remember(object);
    const ObjectPose pose = WorldPoseOf(object);
    if (b.placed && pose.position == b.placedPosition && pose.rotation == b.placedRotation) {
        return;
    }
    const btTransform t = ToBullet(pose.position, pose.rotation);
    b.rigid.setWorldTransform(t);
    // A kinematic body keeps its previous pose for interpolation: Bullet derives its velocity.
    if (!b.kinematic || !b.placed) {
        b.rigid.setInterpolationWorldTransform(t);
    }
    if (!b.kinematic) {
        b.rigid.activate(true);
    }
    b.placed = true;
    b.placedPosition = pose.position;
    b.placedRotation = pose.rotation;
    b.written = t;
    b.boundsStale = true;
}

void SyncCompoundChild(ColliderState& c, const OrientedBox& world) {
    BodyState& body = *c.body;
    const OrientedBox local = InBodyFrame(body, world);
    c.box = world;
    if (local == c.local && c.ShapeFits()) {
        return;
    }
    c.local = local;
    const int index = ChildIndexOf(body, c);
    if (!c.ShapeFits()) {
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
    if (!c.needsReAdd) {
        w.bullet.RefreshBounds(c.standalone);
    }
}

void SyncCollider(WorldState& w, ColliderState& c) {
    if (c.placement == ColliderState::Placement::None) {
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
            TouchBody(*c.body);
        } else {
            c.needsReAdd = true;
        }
    }
    const SceneObject& object = c.owner.object();
    const LocalBox& input = c.owner.localBox();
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

void PlaceColliders(WorldState& w) {
    w.structureDirty = false;
    for (ColliderState* c : w.colliders) {
        BodyState* wanted = BodyFor(*c);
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
        b->solidLayers = 0;
        for (const ColliderState* c : b->colliders) {
            if (c->inCompound()) {
                b->solidLayers |= LayerBit(c->layer);
            }
        }
        if (b->massDirty) {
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

}  // namespace

void RegisterBody(WorldState& w, BodyState& body) {
    body.registered = true;
    body.placed = false;
    body.ApplySettings();
    body.massDirty = true;
    w.bodies.push_back(&body);
    w.structureDirty = true;
}

void UnregisterBody(WorldState& w, BodyState& body) {
    const std::vector<ColliderState*> attached = body.colliders;
    for (ColliderState* c : attached) {
        Detach(w, *c);
        c->needsPlacement = true;
    }
    if (body.inWorld) {
        w.bullet.RemoveBody(body);
    }
    body.inWorld = false;
    body.registered = false;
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
        r.setGravity(owner.useGravity() ? ToBullet(w.gravity) : btVector3(0.0f, 0.0f, 0.0f));
        if (owner.drag() > 0.0f) {
            r.setLinearVelocity(r.getLinearVelocity() / (1.0f + owner.drag() * dt));
        }
        if (owner.angularDrag() > 0.0f) {
            r.setAngularVelocity(r.getAngularVelocity() / (1.0f + owner.angularDrag() * dt));
        }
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
        const ObjectPose pose = WorldPoseOf(object);
        b->placedPosition = pose.position;
        b->placedRotation = pose.rotation;
        b->watch.Remember(object);
        b->written = t;
        b->boundsStale = true;
        for (ColliderState* c : b->colliders) {
            if (c->inCompound()) {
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
