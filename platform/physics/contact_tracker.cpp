/*
 * Reduces the contact points of a step to one record per pair, adds earlier pairs that are still
 * near, and lets the pair book work out which pairs began, went on or ended. Each resulting event
 * goes to both sides, and each side is handed the other collider or a contact seen from its own
 * position. Key order matters throughout, because duplicates are dropped and lists merged by
 * comparing neighbours.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/event_recipients.h"
#include "platform/physics/rigid_body.h"

namespace platform {
namespace {

// Null for a static collider; the delivery then reaches only the collider's own object.
SceneObject* BodyObjectOf(const Collider& c) {
    RigidBody* body = c.attachedRigidBody();
    return body ? body->gameObject() : nullptr;
}

Contact ContactFor(const TouchCandidate& d, Collider& self, Collider& other, bool selfIsFirst) {
    Contact c;
    c.thisCollider = &self;
    c.collider = &other;
    c.gameObject = other.gameObject();
    c.rigidBody = other.attachedRigidBody();
    c.point = d.point;
    // The stored data is relative to the first collider, so the second gets it mirrored. If the
    // first moves at 2 m/s along x and the second rests, the first sees -2 and the second sees +2.
    c.normal = selfIsFirst ? d.normalTowardFirst : -d.normalTowardFirst;
    c.relativeVelocity =
        selfIsFirst ? d.velocitySecond - d.velocityFirst : d.velocityFirst - d.velocitySecond;
    return c;
}

template <class Pick>
void DeliverToSide(Collider& self, Pick&& hook) {
    DeliverToObjects(self.gameObject(), BodyObjectOf(self), hook);
}

}  // namespace

void ContactTracker::Step(std::vector<TouchCandidate> candidates, const NearEnough& nearEnough) {
    // Sorting by key brings a pair's points together, and by distance puts the deepest in front:
    // of 0.002 and -0.01, the point at -0.01 is kept.
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.key != b.key ? a.key < b.key : a.distance < b.distance;
    });
    std::vector<Record> next;
    for (const TouchCandidate& c : candidates) {
        if (!next.empty() && next.back().key == c.key) {
            continue;  // the deepest point of the pair came first
        }
        if (const Record* before = book_.Find(c.key); before && before->trigger != c.trigger) {
            // A collider switched between solid and trigger: one kind of pair ends, the other
            // begins.
            book_.EndPairs([&](const Record& r) { return r.key == c.key; }, false);
        }
        next.push_back(
            {c.key, Ref<Collider>(c.first), Ref<Collider>(c.second), c.trigger, false, c});
    }
    KeepNearPairs(next, nearEnough);
    auto changes = book_.Replace(std::move(next));
    for (const Record& exit : changes.exits) {
        Deliver(Phase::Exit, exit);
    }
    for (const PairKey& key : changes.enters) {
        // An earlier hook in this step may have ended the pair; the lookup then finds nothing and
        // the enter is skipped.
        if (Record* r = book_.Find(key)) {
            // Marked in the book itself before any hook runs, so a pair ended by its own enter
            // hook still owes an exit.
            r->announced = true;
            const Record copy = *r;  // hooks may change the book
            Deliver(Phase::Enter, copy);
        }
    }
    for (const PairKey& key : changes.stays) {
        if (Record* r = book_.Find(key)) {
            const Record copy = *r;
            Deliver(Phase::Stay, copy);
        }
    }
}

// Walks two lists in key order side by side. Writing keys as numbers, with 1 and 4 in next and 1,
// 2, 4 and 6 touching before, pairs 2 and 6 are checked for nearness. If both pass, next becomes
// 1, 4, 2, 6 and the merge restores 1, 2, 4, 6.
void ContactTracker::KeepNearPairs(std::vector<Record>& next, const NearEnough& nearEnough) const {
    // Taken before anything is appended, so the walk compares only against this step's own pairs.
    const size_t found = next.size();
    size_t n = 0;
    for (const Record& before : book_.touching()) {
        while (n < found && next[n].key < before.key) {
            ++n;
        }
        if (n < found && next[n].key == before.key) {
            continue;
        }
        const Collider* first = before.first.get();
        const Collider* second = before.second.get();
        if (first && second && nearEnough(*first, *second)) {
            // The whole record is carried over, so its point, normal and velocities remain those
            // of the last step that had a contact point.
            next.push_back(before);
        }
    }
    std::inplace_merge(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(found), next.end(),
                       [](const Record& a, const Record& b) { return a.key < b.key; });
}

void ContactTracker::Forget(const Collider& collider, bool silently) {
    book_.EndPairs([&](const Record& r) { return r.first == &collider || r.second == &collider; },
                   silently);
}

void ContactTracker::DeliverExitsOf(const Collider& collider, bool silently) {
    // Must come first: it turns the collider's current pairs into owed exits, which are then
    // collected together with those left from an earlier disable.
    Forget(collider, silently);
    const auto exits = book_.TakeOwedExits(
        [&](const Record& r) { return r.first == &collider || r.second == &collider; });
    // The owed exits have already been taken from the book, so a silent call leaves none behind
    // for a later step.
    if (silently) {
        return;
    }
    for (const Record& exit : exits) {
        Deliver(Phase::Exit, exit);
    }
}

void ContactTracker::Deliver(Phase phase, const Record& record) {
    Collider* first = record.first.get();
    Collider* second = record.second.get();
    // An event needs both colliders; if either is gone, neither side is told.
    if (!first || !second) {
        return;
    }
    if (record.trigger) {
        auto toward = [phase](Collider& other) {
            return [phase, &other](Behaviour& b) {
                switch (phase) {
                    case Phase::Enter:
                        BehaviourHooks::TriggerEnter(b, other);
                        break;
                    case Phase::Stay:
                        BehaviourHooks::TriggerStay(b, other);
                        break;
                    case Phase::Exit:
                        BehaviourHooks::TriggerExit(b, other);
                        break;
                }
            };
        };
        DeliverToSide(*first, toward(*second));
        DeliverToSide(*second, toward(*first));
        return;
    }
    auto with = [phase](const Contact& contact) {
        return [phase, contact](Behaviour& b) {
            switch (phase) {
                case Phase::Enter:
                    BehaviourHooks::ContactEnter(b, contact);
                    break;
                case Phase::Stay:
                    BehaviourHooks::ContactStay(b, contact);
                    break;
                case Phase::Exit:
                    BehaviourHooks::ContactExit(b, contact);
                    break;
            }
        };
    };
    DeliverToSide(*first, with(ContactFor(record.data, *first, *second, true)));
    DeliverToSide(*second, with(ContactFor(record.data, *second, *first, false)));
}

}  // namespace platform
