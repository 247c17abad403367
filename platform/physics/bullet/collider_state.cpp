#include "platform/physics/bullet/collider_state.h"

#include <algorithm>
#include <atomic>

#include "platform/physics/bullet/bullet_convert.h"

namespace platform {
namespace {

uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Bullet keeps a margin inside convex shapes; thin boxes need a thinner one, and degenerate
// sizes a minimum thickness, to stay valid shapes.
constexpr float kDefaultMargin = 0.04f;
constexpr float kMinimumHalfExtent = 1e-3f;

}  // namespace

ColliderState::ColliderState(Collider& collider)
    : BulletUser(Kind::Collider), owner(collider), serial(NextSerial()) {
    standalone.setUserPointer(static_cast<BulletUser*>(this));
}

ColliderState::~ColliderState() = default;

bool ColliderState::FitShape() {
    if (ShapeFits()) {
        return false;
    }
    const btVector3 half = ToBullet(glm::max(box.halfExtents, glm::vec3(kMinimumHalfExtent)));
    shape = std::make_unique<btBoxShape>(half);
    const float thinnest = half[half.minAxis()];
    shape->setMargin(std::min(kDefaultMargin, 0.25f * thinnest));
    shape->setUserPointer(static_cast<BulletUser*>(this));
    shapeBox_ = box;
    return true;
}

}  // namespace platform
