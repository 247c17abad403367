#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class UiText;
}

namespace parkingjam {

// A number counting up on its text in steps of a fiftieth of the way (at least 1), one step
// every countingDelay real seconds, with a blink and a ticking sound, ending on the end value.
class DelayedCounter : public platform::Behaviour {
  public:
    float countingDuration = 2.0f;
    float countingDelay = 0.1f;
    platform::Ref<platform::UiText> text;
    std::string tickSound = "tap";

    void StartCounting(int start, int end);
    [[nodiscard]] bool counting() const noexcept { return counting_; }

  protected:
    // A counter hidden midway (the win card gives way to another) shows its end value at once.
    void OnDisable() override;

  private:
    platform::Routine Count(int start, int end);
    platform::RoutineHandle routine_;
    bool counting_ = false;
    int end_ = 0;
};

}  // namespace parkingjam
