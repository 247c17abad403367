/*
 * Finds which 2D areas overlap, turns changes in that set into enter and exit calls, and answers
 * point queries from the same collider list. Step builds a fresh list of overlapping pairs and
 * gives it to the pair book, which answers with the pairs that ended and those that began.
 * Colliders are listed by raw pointer, so one must be removed before it goes away; pair records
 * hold Refs instead, and these are looked at again when a hook is delivered.
 */
#include "platform/physics/physics_world_2d.h"

#include <algorithm>

#include "platform/physics/collider_2d.h"
#include "platform/physics/event_recipients.h"
#include "platform/physics/geometry/object_pose.h"

namespace platform {
namespace {

// One collider's box, bounds and layer, worked out once per sweep instead of once per tested pair.
struct Placed {
    Collider2D* collider;
    OrientedBox2D box;
    Bounds2D bounds;
    int layer;
};

struct Candidate {
    Collider2D* collider;
    float z;
};

// Topmost first: higher z, then later creation.
bool Above(const Candidate& a, const Candidate& b) {
    // With both at z 1, serial 9 comes before serial 5.
    return a.z != b.z ? a.z > b.z : a.collider->serial() > b.collider->serial();
}

std::vector<Candidate> Containing(const std::vector<Collider2D*>& colliders, const glm::vec2& point,
                                  LayerMaskBits mask) {
    std::vector<Candidate> found;
    for (Collider2D* c : colliders) {
        if ((LayerBit(c->object().layer()) & mask) != 0 && c->OverlapPoint(point)) {
            found.push_back({c, WorldPoseOf(c->object()).position.z});
        }
    }
    std::sort(found.begin(), found.end(), Above);
    return found;
}

}  // namespace

void PhysicsWorld2D::Step() {
    auto changes = book_.Replace(FindOverlaps());
    for (const Record& exit : changes.exits) {
        Deliver(Phase::Exit, exit);
    }
    for (const PairKey& key : changes.enters) {
        // Looked up again because a hook run earlier in this step may have ended the pair; its
        // enter is then skipped. The mark is set before delivery, so a hook that ends this very
        // pair finds it already announced.
        if (Record* r = book_.Find(key)) {
            r->announced = true;
            const Record copy = *r;  // hooks may change the book
            Deliver(Phase::Enter, copy);
        }
    }
}

std::vector<PhysicsWorld2D::Record> PhysicsWorld2D::FindOverlaps() const {
    std::vector<Placed> placed;
    placed.reserve(colliders_.size());
    for (Collider2D* c : colliders_) {
        const OrientedBox2D box = c->WorldBox();
        placed.push_back({c, box, BoundsOf(box), ValidLayer(c->object().layer())});
    }
    // Sweep along x: only areas whose x ranges meet are tested.
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.bounds.min.x < b.bounds.min.x; });
    std::vector<Record> found;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        // The list is sorted by left edge, so the first box starting beyond a's right edge ends
        // the search for a. If a spans 0 to 2 and later boxes start at 1, 2 and 3, those at 1 and
        // 2 are tested and 3 stops the loop.
        for (size_t j = i + 1; j < placed.size() && placed[j].bounds.min.x <= a.bounds.max.x; ++j) {
            const Placed& b = placed[j];
            if (!a.collider->isTrigger() && !b.collider->isTrigger()) {
                continue;
            }
            // The cheap rejections come first; the exact box test runs only when the bounds also
            // meet in y.
            if (a.collider->gameObject() == b.collider->gameObject() ||
                !matrix_.Collides(a.layer, b.layer) || a.bounds.max.y < b.bounds.min.y ||
                b.bounds.max.y < a.bounds.min.y || !BoxesOverlap(a.box, b.box)) {
                continue;
            }
            // Lower serial first gives a pair the same key whichever collider lies further left.
            // Otherwise two areas passing each other along x would look like one pair ending and
            // another beginning.
            const bool aFirst = a.collider->serial() < b.collider->serial();
            Collider2D* first = aFirst ? a.collider : b.collider;
            Collider2D* second = aFirst ? b.collider : a.collider;
            found.push_back({{first->serial(), second->serial()}, first, second, false});
        }
    }
    // The sweep finds pairs in an order that depends on positions; sorting by key removes that
    // dependence.
    std::sort(found.begin(), found.end(),
              [](const Record& a, const Record& b) { return a.key < b.key; });
    return found;
}

Collider2D* PhysicsWorld2D::OverlapPoint(const glm::vec2& point, LayerMaskBits mask) const {
    const auto found = Containing(colliders_, point, mask);
    return found.empty() ? nullptr : found.front().collider;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(const glm::vec2& point,
                                                         LayerMaskBits mask) const {
    std::vector<Collider2D*> out;
    for (const Candidate& c : Containing(colliders_, point, mask)) {
        out.push_back(c.collider);
    }
    return out;
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    colliders_.push_back(&collider);
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    book_.EndPairs([&](const Record& r) { return r.first == &collider || r.second == &collider; },
                   quietExits_);
}

void PhysicsWorld2D::Destroyed(Collider2D& collider) {
    Remove(collider);
    // Remove has just ended the pairs, and the exits owed are taken out at once. This happens even
    // when exits are quiet, so they don't wait in the book for a later step.
    const auto exits = book_.TakeOwedExits(
        [&](const Record& r) { return r.first == &collider || r.second == &collider; });
    if (quietExits_) {
        return;
    }
    for (const Record& exit : exits) {
        Deliver(Phase::Exit, exit);
    }
}

void PhysicsWorld2D::Deliver(Phase phase, const Record& record) {
    Collider2D* first = record.first.get();
    Collider2D* second = record.second.get();
    // If either collider is gone, neither side is told.
    if (!first || !second) {
        return;
    }
    auto toward = [phase](Collider2D& other) {
        return [phase, &other](Behaviour& b) {
            if (phase == Phase::Enter) {
                BehaviourHooks::TriggerEnter2D(b, other);
            } else {
                BehaviourHooks::TriggerExit2D(b, other);
            }
        };
    };
    DeliverToObjects(first->gameObject(), nullptr, toward(*second));
    DeliverToObjects(second->gameObject(), nullptr, toward(*first));
}

}  // namespace platform
