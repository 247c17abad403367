#pragma once

#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

namespace watersort {

// The bottle's small animator: named flags, and a short sideways shake of the visual child
// while the flag "not_the_same" is raised (a refused pour).
class BottleAnimator final : public platform::Behaviour {
  public:
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    // Seconds of shake left.
    [[nodiscard]] float shakeLeft() const noexcept { return shakeLeft_; }

    static constexpr float kShakeSeconds = 0.35f;

  protected:
    void OnUpdate() override;

  private:
    bool notTheSame_ = false;
    float shakeLeft_ = 0.0f;
};

}  // namespace watersort
