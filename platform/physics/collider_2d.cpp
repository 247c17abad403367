/*
 * Places a flat rectangle in the screen plane from its object's pose, and tells the 2D world when
 * the collider is enabled, disabled or destroyed. The world box is worked out afresh on each call,
 * so it follows the object with nothing to invalidate.
 */
#include "platform/physics/collider_2d.h"

#include <atomic>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/physics/geometry/object_pose.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Collider2D::Collider2D() : serial_(NextSerial()) {}

Collider2D::~Collider2D() = default;

OrientedBox2D Collider2D::WorldBox() const {
    const ObjectPose pose = WorldPoseOf(object());
    const LocalRect rect = localRect();
    const glm::vec3 center = pose.TransformPoint(glm::vec3(rect.offset, 0.0f));
    // Only x and y of the turned right axis are kept. When both vanish, as after a quarter turn
    // about y, world x stands in and avoids a division by zero.
    const glm::vec3 right = pose.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec2 axisX(right.x, right.y);
    const float length = glm::length(axisX);
    axisX = length > 1e-6f ? axisX / length : glm::vec2(1.0f, 0.0f);
    // The abs drops the sign of a mirrored scale: size 2 by 1 under scale -3 by 2 gives half
    // extents 3 by 1.
    return {glm::vec2(center.x, center.y), axisX, glm::vec2(-axisX.y, axisX.x),
            0.5f * glm::abs(rect.size * glm::vec2(pose.scale.x, pose.scale.y))};
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    return ContainsPoint(WorldBox(), point);
}

void Collider2D::OnEnable() {
    world_ = &engine().System<PhysicsWorld>().world2D();
    world_->Add(*this);
}

void Collider2D::OnDisable() {
    if (world_) {
        world_->Remove(*this);
    }
}

void Collider2D::OnDestroy() {
    if (world_) {
        world_->Destroyed(*this);
    }
}

}  // namespace platform
