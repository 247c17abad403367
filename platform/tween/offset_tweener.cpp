#include "platform/tween/offset_tweener.h"

#include <utility>

#include "platform/scene/euler.h"

namespace platform {

OffsetTweener::OffsetTweener(SceneObject* object, OffsetChannel channel, OffsetWaypoints waypoints,
                             double duration)
    : TweenNode(duration), object_(object), channel_(channel), waypoints_(std::move(waypoints)) {}

void OffsetTweener::Startup() {
    switch (channel_) {
        case OffsetChannel::Position:
            startVector_ = object_->localPosition();
            break;
        case OffsetChannel::Rotation:
            startRotation_ = object_->localRotation();
            break;
        case OffsetChannel::Scale:
            startVector_ = object_->localScale();
            break;
    }
}

void OffsetTweener::Render(int loop, double position, bool) {
    const glm::vec3 offset = SampleWaypoints(waypoints_, EasedProgress(loop, position));
    // The offset is exactly zero at both ends, and adding it (or turning by no angle) then
    // gives back the start value bit for bit.
    switch (channel_) {
        case OffsetChannel::Position:
            object_->setLocalPosition(startVector_ + offset);
            break;
        case OffsetChannel::Rotation:
            object_->setLocalRotation(startRotation_ * QuatFromEuler(offset));
            break;
        case OffsetChannel::Scale:
            object_->setLocalScale(startVector_ + offset);
            break;
    }
}

}  // namespace platform
