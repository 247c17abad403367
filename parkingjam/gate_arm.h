#pragma once

#include <string_view>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace parkingjam {

// The exit gate's barrier arm, driven by two flags as an animator would be: "up" swings the
// arm (the pivot object) open, "down" lowers it again.
class GateArm : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> pivot;
    float openAngle = 80.0f;  // degrees about the pivot's z axis
    float degreesPerSecond = 420.0f;

    void SetBool(std::string_view flag, bool value);
    [[nodiscard]] bool up() const noexcept { return up_; }
    [[nodiscard]] bool down() const noexcept { return down_; }
    [[nodiscard]] float angle() const noexcept { return angle_; }

  protected:
    void OnUpdate() override;

  private:
    bool up_ = false;
    bool down_ = true;
    float angle_ = 0.0f;
};

}  // namespace parkingjam
