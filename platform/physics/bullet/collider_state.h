#pragma once

#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/bullet_user.h"
#include "platform/physics/collider.h"
#include "platform/physics/geometry/oriented_box.h"
#include "platform/physics/geometry/pose_watch.h"

namespace platform {

class LayerCollisionMatrix;
struct BodyState;

// The Bullet side of a Collider. A solid collider of a body is a child shape of the body's
// compound; any other collider (static, or a trigger of a body) is a collision object of its own.
struct ColliderState final : BulletUser {
    enum class Placement { None, Standalone, CompoundChild };

    explicit ColliderState(Collider& owner);
    ~ColliderState();
    ColliderState(const ColliderState&) = delete;
    ColliderState& operator=(const ColliderState&) = delete;

    // Makes `shape` match box.halfExtents; true when it had to be replaced.
    bool FitShape();
    [[nodiscard]] bool ShapeFits() const noexcept {
        return shape && shapeBox_.halfExtents == box.halfExtents;
    }
    [[nodiscard]] bool filedAlone() const noexcept { return placement == Placement::Standalone; }
    [[nodiscard]] bool inCompound() const noexcept { return placement == Placement::CompoundChild; }

    // Read by every synchronisation, so kept together at the front.
    Collider& owner;
    Placement placement = Placement::None;
    int layer = 0;
    bool trigger = false;
    bool registered = false;
    bool needsPlacement = true;
    bool needsReAdd = false;
    bool boundsStale = false;
    PoseWatch watch;      // the object's transform as `box` was computed from it
    LocalBox shapeInput;  // the collider's own box as `box` was computed from it

    const uint64_t serial;      // creation order: pairs are keyed and ordered by it
    BodyState* body = nullptr;  // the body it moves with
    const LayerCollisionMatrix* matrix = nullptr;
    OrientedBox box;    // world box as of the last synchronisation
    OrientedBox local;  // a compound child's box in its body's frame
    std::unique_ptr<btBoxShape> shape;
    btCollisionObject standalone;

  private:
    OrientedBox shapeBox_{glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(-1.0f)};
};

}  // namespace platform
