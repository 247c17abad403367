/*
 * Answers ray, box-sweep and overlap queries in two stages. The broadphase reports objects whose
 * bounds lie near the query, VisitColliders opens them into colliders, and each is filtered by
 * layer and trigger before an exact test against its stored box. Both Bullet's bounds and those
 * boxes must be up to date beforehand: stale bounds lose candidates, stale boxes give wrong hits.
 * Results are ordered by distance or serial, so the broadphase's own order never shows.
 */
#include "platform/physics/bullet/world_queries.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/physics/bullet/body_state.h"
#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/bullet/collider_state.h"
#include "platform/physics/bullet/world_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/geometry/box_queries.h"
#include "platform/physics/rigid_body.h"

namespace platform {
namespace {

// Infinite casts end here, so the broadphase walk has an end point.
constexpr float kFarthest = 1e5f;

struct Found {
    const ColliderState* collider;
    BoxHit hit;
};

// Calls visit(ColliderState&) for each collider of a collision object the broadphase reported.
template <class Visit>
void VisitColliders(const btBroadphaseProxy* proxy, Visit& visit) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* user = static_cast<const BulletUser*>(object->getUserPointer());
    if (!user) {
        return;
    }
    if (user->kind == BulletUser::Kind::Collider) {
        visit(static_cast<const ColliderState&>(*user));
        return;
    }
    const auto& body = static_cast<const BodyState&>(*user);
    // Every child is visited, even one far from the query, because the broadphase knows only the
    // bounds of the whole compound. The body's triggers arrive through their own proxies.
    for (int i = 0; i < body.compound.getNumChildShapes(); ++i) {
        visit(*static_cast<const ColliderState*>(
            static_cast<const BulletUser*>(body.compound.getChildShape(i)->getUserPointer())));
    }
}

template <class Visit>
struct RayCandidates final : btBroadphaseRayCallback {
    // Bullet's ray walk reads these fields from the callback, so they must be set before rayTest.
    // The end points must differ, or there is no direction to normalise. From the origin to (0, 0,
    // -10) the inverse is (large, large, -1), the signs are (0, 0, 1) and the length is 10.
    RayCandidates(const btVector3& from, const btVector3& to, Visit& v) : visit(v) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to an axis plane gets a huge inverse instead of a division by zero.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        VisitColliders(proxy, visit);
        // The walk is not stopped at a hit, since candidates come in no order of distance and a
        // later one may be nearer.
        return true;
    }
    Visit& visit;
};

template <class Visit>
struct BoundsCandidates final : btBroadphaseAabbCallback {
    explicit BoundsCandidates(Visit& v) : visit(v) {}
    bool process(const btBroadphaseProxy* proxy) override {
        VisitColliders(proxy, visit);
        return true;
    }
    Visit& visit;
};

template <class Visit>
void ForEachOnRay(WorldState& w, const glm::vec3& from, const glm::vec3& to, Visit&& visit) {
    RayCandidates<Visit> candidates(ToBullet(from), ToBullet(to), visit);
    w.bullet.broadphase().rayTest(ToBullet(from), ToBullet(to), candidates);
}

template <class Visit>
void ForEachInBounds(WorldState& w, const Aabb& bounds, Visit&& visit) {
    BoundsCandidates<Visit> candidates(visit);
    w.bullet.broadphase().aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), candidates);
}

// A collider passes when its layer bit is in the mask and, if it is a trigger, when triggers are
// wanted.
bool Accepts(const ColliderState& c, LayerMaskBits mask, bool hitTriggers) {
    return (LayerBit(c.layer) & mask) != 0 && (hitTriggers || !c.trigger);
}

// Equal distances fall back to the serial, so ties resolve the same way on every run of a query.
bool Nearer(const Found& a, const Found& b) {
    return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance
                                            : a.collider->serial < b.collider->serial;
}

RaycastHit ToRaycastHit(const Found& f) {
    Collider& collider = f.collider->owner;
    // A static collider has no body, so the hit carries null there; a trigger riding a body
    // reports that body.
    RigidBody* body = f.collider->body ? &f.collider->body->owner : nullptr;
    return {&collider, collider.gameObject(), body, f.hit.point, f.hit.normal, f.hit.distance};
}

float Reach(float maxDistance) {
    // Finite distances are cut as well: 200000 becomes 100000, while 50 stays 50.
    return std::min(maxDistance, kFarthest);
}

std::vector<Found> RayHits(WorldState& w, const glm::vec3& origin, const glm::vec3& direction,
                           float maxDistance, LayerMaskBits mask, bool hitTriggers) {
    std::vector<Found> hits;
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return hits;
    }
    // Scaling to unit length makes distances world units: direction (0, 0, 5) with a maximum of 10
    // reaches 10 units, not 50.
    const glm::vec3 unit = direction / length;
    const float reach = Reach(maxDistance);
    ForEachOnRay(w, origin, origin + unit * reach, [&](const ColliderState& c) {
        if (!Accepts(c, mask, hitTriggers)) {
            return;
        }
        // Tests the collider's own box, not Bullet's shape, so the minimum thickness given to
        // degenerate shapes does not affect hits.
        if (auto hit = RayIntersectBox(c.box, origin, unit, reach)) {
            hits.push_back({&c, *hit});
        }
    });
    return hits;
}

}  // namespace

std::optional<RaycastHit> CastRay(WorldState& w, const glm::vec3& origin,
                                  const glm::vec3& direction, float maxDistance, LayerMaskBits mask,
                                  bool hitTriggers) {
    const auto hits = RayHits(w, origin, direction, maxDistance, mask, hitTriggers);
    if (hits.empty()) {
        return std::nullopt;
    }
    // Only the nearest is needed, so one pass replaces the sort that CastRayAll does.
    return ToRaycastHit(*std::min_element(hits.begin(), hits.end(), Nearer));
}

std::vector<RaycastHit> CastRayAll(WorldState& w, const glm::vec3& origin,
                                   const glm::vec3& direction, float maxDistance,
                                   LayerMaskBits mask, bool hitTriggers) {
    auto hits = RayHits(w, origin, direction, maxDistance, mask, hitTriggers);
    std::sort(hits.begin(), hits.end(), Nearer);
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const Found& f : hits) {
        out.push_back(ToRaycastHit(f));
    }
    return out;
}

std::optional<RaycastHit> CastBox(WorldState& w, const glm::vec3& center,
                                  const glm::vec3& halfExtents, const glm::vec3& direction,
                                  const glm::quat& orientation, float maxDistance,
                                  LayerMaskBits mask, bool hitTriggers) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const glm::vec3 unit = direction / length;
    const float reach = Reach(maxDistance);
    // Negative half extents are accepted: (-1, 2, 1) acts as (1, 2, 1). The rotation must be unit
    // length for the box tests.
    const OrientedBox start{center, glm::normalize(orientation), glm::abs(halfExtents)};
    OrientedBox end = start;
    end.center += unit * reach;
    std::optional<Found> best;
    // The box does not turn while moving, so the bounds of its two ends together cover the whole
    // path. Half extents of 0.5 swept 10 along X from the origin span -0.5 to 10.5. A diagonal
    // sweep covers much empty space, which SweepBox sorts out.
    ForEachInBounds(w, Union(BoundsOf(start), BoundsOf(end)), [&](const ColliderState& c) {
        if (!Accepts(c, mask, hitTriggers)) {
            return;
        }
        if (auto hit = SweepBox(start, unit, reach, c.box)) {
            const Found found{&c, *hit};
            // Keeps a running best with the same ordering as the ray casts, so equal distances go
            // to the older collider.
            if (!best || Nearer(found, *best)) {
                best = found;
            }
        }
    });
    if (!best) {
        return std::nullopt;
    }
    return ToRaycastHit(*best);
}

std::vector<Collider*> FindOverlapping(WorldState& w, const glm::vec3& center,
                                       const glm::vec3& halfExtents, const glm::quat& orientation,
                                       LayerMaskBits mask, bool hitTriggers) {
    const OrientedBox box{center, glm::normalize(orientation), glm::abs(halfExtents)};
    std::vector<const ColliderState*> found;
    ForEachInBounds(w, BoundsOf(box), [&](const ColliderState& c) {
        // The bounds of a turned box are larger than the box, so a candidate still needs the exact
        // overlap test.
        if (Accepts(c, mask, hitTriggers) && BoxesOverlap(box, c.box)) {
            found.push_back(&c);
        }
    });
    // The broadphase order depends on its tree, so sorting by serial gives callers a stable order.
    std::sort(found.begin(), found.end(),
              [](const auto* a, const auto* b) { return a->serial < b->serial; });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const ColliderState* c : found) {
        out.push_back(&c->owner);
    }
    return out;
}

}  // namespace platform
