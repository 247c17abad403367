/*
 * Turns Bullet's contact points into touch candidates. Each point is resolved to its two
 * colliders, checked against the current rules, and ordered by creation serial, so a pair has the
 * same key whichever way Bullet stored it. A pair with several points yields several candidates
 * with that key; nothing here merges them.
 */
#include "platform/physics/bullet/manifold_reader.h"

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/bullet/collider_state.h"
#include "platform/physics/bullet/pair_rules.h"

namespace platform {
namespace {

// The child index matters only for a body: with three children, 0 to 2 resolve and -1 or 3 gives
// null. A lone collider is returned whatever the index.
ColliderState* ColliderAt(const btCollisionObject* object, int childIndex) {
    const auto* user = static_cast<const BulletUser*>(object->getUserPointer());
    if (!user) {
        return nullptr;
    }
    if (user->kind == BulletUser::Kind::Collider) {
        return const_cast<ColliderState*>(static_cast<const ColliderState*>(user));
    }
    const auto& body = static_cast<const BodyState&>(*user);
    if (childIndex < 0 || childIndex >= body.compound.getNumChildShapes()) {
        return nullptr;
    }
    auto* child =
        static_cast<BulletUser*>(body.compound.getChildShape(childIndex)->getUserPointer());
    return static_cast<ColliderState*>(child);
}

// Dynamic bodies as they entered the step; kinematic ones as Bullet derived from their motion.
glm::vec3 VelocityOf(const ColliderState& c) {
    if (!c.body) {
        return glm::vec3(0.0f);
    }
    return c.body->kinematic ? ToGlm(c.body->rigid.getLinearVelocity())
                             : c.body->velocityBeforeStep;
}

}  // namespace

std::vector<TouchCandidate> ReadTouchingPairs(btCollisionDispatcher& dispatcher,
                                              const LayerCollisionMatrix& matrix) {
    std::vector<TouchCandidate> found;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet keeps points for a while after surfaces part. A distance of 0.01 is skipped,
            // while 0 and -0.002 count as touching.
            if (point.getDistance() > 0.0f) {
                continue;
            }
            ColliderState* a = ColliderAt(manifold->getBody0(), point.m_index0);
            ColliderState* b = ColliderAt(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b || !MayTouch(*a, *b, matrix)) {
                continue;
            }
            // Bullet's normal points from body1 toward body0.
            glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
            // The normal must keep pointing toward the first collider. If body0 has serial 7,
            // body1 serial 3 and the normal is (0, 1, 0), serial 3 becomes first and the normal
            // (0, -1, 0).
            if (b->serial < a->serial) {
                std::swap(a, b);
                normal = -normal;
            }
            TouchCandidate c;
            c.key = {a->serial, b->serial};
            c.first = &a->owner;
            c.second = &b->owner;
            c.trigger = a->trigger || b->trigger;
            c.distance = point.getDistance();
            // Midway between the two surfaces: heights 0.00 and 0.02 give 0.01.
            c.point =
                0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
            c.normalTowardFirst = normal;
            c.velocityFirst = VelocityOf(*a);
            c.velocitySecond = VelocityOf(*b);
            found.push_back(c);
        }
    }
    return found;
}

}  // namespace platform
