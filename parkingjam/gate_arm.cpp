/*
 * Turns an arm toward open or closed at a fixed speed, following two flags set by name.
 */
#include "parkingjam/gate_arm.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace parkingjam {

void GateArm::SetBool(std::string_view flag, bool value) {
    if (flag == "up") {
        up_ = value;
    } else if (flag == "down") {
        down_ = value;
    }
}

void GateArm::OnUpdate() {
    // Down outranks up and starts out true, so up alone doesn't open the arm.
    const float target = up_ && !down_ ? openAngle : 0.0f;
    const float step = degreesPerSecond * platform::Time::deltaTime();
    angle_ = angle_ < target ? std::min(target, angle_ + step) : std::max(target, angle_ - step);
    if (platform::SceneObject* arm = pivot.get()) {
        arm->setLocalEulerAngles({0.0f, 0.0f, angle_});
    }
}

}  // namespace parkingjam
