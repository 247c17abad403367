#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/pair_book.h"
#include "platform/scene/handle.h"

namespace platform {

// A pair starts touching when a contact point reaches distance 0 or less, and keeps touching
// until its colliders are more than this apart, so resting bodies the solver nudges apart by a
// hair do not flicker between enter and exit.
inline constexpr float kContactOffset = 0.01f;

class Collider;

// One contact point between two colliders after a step, `first` having the smaller serial.
struct TouchCandidate {
    PairKey key;
    Collider* first = nullptr;
    Collider* second = nullptr;
    bool trigger = false;
    float distance = 0.0f;  // 0 or less: touching or penetrating
    glm::vec3 point{0.0f};
    glm::vec3 normalTowardFirst{0.0f};
    glm::vec3 velocityFirst{0.0f};
    glm::vec3 velocitySecond{0.0f};
};

// Turns the touching pairs of each step into contact and trigger hooks on both sides.
class ContactTracker {
  public:
    // Answers whether a pair may still touch and its colliders lie within kContactOffset.
    using NearEnough = std::function<bool(const Collider&, const Collider&)>;

    // Makes the candidates of the step just taken the touching set and delivers the hooks: exits
    // (owed ones first), then enters, then stays, each in key order. A touching pair without a
    // candidate stays while nearEnough says so (Bullet drops a contact's points, and a compound
    // even its child manifold, as soon as the shapes part by a hair). A pair a hook ends before
    // its turn is skipped; an event, once begun, reaches both sides.
    void Step(std::vector<TouchCandidate> candidates, const NearEnough& nearEnough);
    // Ends the pairs of a collider leaving the world; announced ones owe an exit at the next step.
    void Forget(const Collider& collider, bool silently);
    // Delivers now the exits owed to a collider being destroyed, since it cannot be handed out
    // later.
    void DeliverExitsOf(const Collider& collider, bool silently);

  private:
    enum class Phase { Enter, Stay, Exit };
    struct Record {
        PairKey key;
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
        bool announced = false;
        TouchCandidate data;
    };

    static void Deliver(Phase phase, const Record& record);
    // Adds to `next` (sorted) the touching pairs it lacks that are still near enough.
    void KeepNearPairs(std::vector<Record>& next, const NearEnough& nearEnough) const;

    PairBook<Record> book_;
};

}  // namespace platform
