#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/pair_book.h"
#include "platform/scene/handle.h"

namespace platform {

class Collider2D;

// The 2D areas of the engine: point hit tests, and overlap hooks (OnTriggerEnter2D/Exit2D)
// between areas of different objects where at least one is a trigger and their layers collide
// (its own matrix). Overlaps are found after each physics step by separating-axis tests; there
// are no 2D bodies. Owned by PhysicsWorld, which steps it; reach it through Physics2D.
class PhysicsWorld2D {
  public:
    // Recomputes the overlapping pairs and delivers exits (owed ones first), then enters, each in
    // key order.
    void Step();
    void SetAutoSimulation(bool on) noexcept { autoSimulation_ = on; }
    [[nodiscard]] bool autoSimulation() const noexcept { return autoSimulation_; }

    // The topmost enabled collider containing the point: the highest world z, and among equal z
    // the one created last. Triggers count.
    [[nodiscard]] Collider2D* OverlapPoint(const glm::vec2& point, LayerMaskBits mask) const;
    // Every enabled collider containing the point, topmost first.
    [[nodiscard]] std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point,
                                                           LayerMaskBits mask) const;

    void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        matrix_.SetIgnored(a, b, ignore);
    }
    [[nodiscard]] bool GetIgnoreLayerCollision(int a, int b) const {
        return !matrix_.Collides(a, b);
    }

    // --- for Collider2D's hooks and PhysicsWorld ---
    void Add(Collider2D& collider);
    // Ends its overlaps; they owe an exit at the next step.
    void Remove(Collider2D& collider);
    // Being destroyed: exits it still owes are delivered now.
    void Destroyed(Collider2D& collider);
    void SetQuietExits(bool quiet) noexcept { quietExits_ = quiet; }

  private:
    enum class Phase { Enter, Exit };
    struct Record {
        PairKey key;
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        bool announced = false;
    };

    static void Deliver(Phase phase, const Record& record);
    [[nodiscard]] std::vector<Record> FindOverlaps() const;

    std::vector<Collider2D*> colliders_;  // enabled ones, in registration order
    PairBook<Record> book_;
    LayerCollisionMatrix matrix_;
    bool autoSimulation_ = true;
    bool quietExits_ = false;
};

}  // namespace platform
