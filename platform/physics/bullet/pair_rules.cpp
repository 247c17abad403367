/*
 * Applies one touching rule at two levels of detail. A Side describes either a single collider or
 * a whole body with its solid layers merged, so MayPair is a coarse test and MayTouch an exact
 * one. The broadphase asks PairFilter first, and compounds then drop child pairs by layer. Bullet
 * keeps the pairs it has accepted, so a layer or trigger change takes full effect only after
 * refiling.
 */
#include "platform/physics/bullet/pair_rules.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/collider_state.h"
#include "platform/physics/layer_collision_matrix.h"

namespace platform {
namespace {

struct Side {
    const BodyState* body = nullptr;
    bool trigger = false;
    LayerMaskBits layers = 0;
};

Side SideOf(const ColliderState& c) {
    return {c.body, c.trigger, LayerBit(c.layer)};
}

Side SideOf(const BulletUser& user) {
    if (user.kind == BulletUser::Kind::Body) {
        const auto& body = static_cast<const BodyState&>(user);
        // Never a trigger: a body's triggers are separate objects and stay out of solidLayers.
        return {&body, false, body.solidLayers};
    }
    return SideOf(static_cast<const ColliderState&>(user));
}

bool SidesMayTouch(const Side& a, const Side& b, const LayerCollisionMatrix& matrix) {
    if (a.body && a.body == b.body) {
        return false;
    }
    if (!a.body && !b.body) {
        return false;
    }
    const bool solidPair = !a.trigger && !b.trigger;
    // Only solid pairs need a dynamic body. A static trigger may therefore meet a kinematic body,
    // while a static solid may not.
    if (solidPair && !(a.body && a.body->dynamic()) && !(b.body && b.body->dynamic())) {
        return false;
    }
    // One colliding pair of layers is enough: a body with layers 1 and 4 passes against layer 2 if
    // either collides with it.
    return matrix.AnyCollide(a.layers, b.layers);
}

bool ChildShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* userA = static_cast<const BulletUser*>(a->getUserPointer());
    const auto* userB = static_cast<const BulletUser*>(b->getUserPointer());
    if (!userA || !userB || userA->kind != BulletUser::Kind::Collider ||
        userB->kind != BulletUser::Kind::Collider) {
        // Shapes that cannot be traced to colliders are let through, as the hook serves the whole
        // process.
        return true;
    }
    const auto& ca = static_cast<const ColliderState&>(*userA);
    const auto& cb = static_cast<const ColliderState&>(*userB);
    return !ca.matrix || ca.matrix->Collides(ca.layer, cb.layer);
}

}  // namespace

bool MayTouch(const ColliderState& a, const ColliderState& b, const LayerCollisionMatrix& matrix) {
    return SidesMayTouch(SideOf(a), SideOf(b), matrix);
}

bool MayPair(const BulletUser& a, const BulletUser& b, const LayerCollisionMatrix& matrix) {
    return SidesMayTouch(SideOf(a), SideOf(b), matrix);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    const auto* userA = static_cast<const BulletUser*>(objectA->getUserPointer());
    const auto* userB = static_cast<const BulletUser*>(objectB->getUserPointer());
    // This callback replaces Bullet's own group and mask test, so an object without a user pointer
    // pairs with nothing.
    return userA && userB && MayPair(*userA, *userB, matrix_);
}

void InstallChildShapeFilter() {
    gCompoundChildShapePairCallback = &ChildShapesMayPair;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayPair;
}

}  // namespace platform
