#pragma once

#include <string_view>

#include "platform/scene/behaviour.h"

namespace parkingjam {

// Keeps its object's flat shapes turned to the main camera (a sign or face over a vehicle).
class Billboard : public platform::Behaviour {
  protected:
    void OnLateUpdate() override;
};

// A face popping up over a vehicle (angry when hit or kept waiting, happy at the gate): Play()
// shows it, lifts it and lets it fade away within a second.
class ReactionEmoji : public platform::Behaviour {
  public:
    float lifetime = 1.0f;
    void Play();
    [[nodiscard]] int playCount() const noexcept { return plays_; }

  private:
    int plays_ = 0;
};

// A barrier's reaction to a hit: the trigger "right" sets it wobbling.
class HurdleWobble : public platform::Behaviour {
  public:
    void SetTrigger(std::string_view trigger);
    [[nodiscard]] int wobbleCount() const noexcept { return wobbles_; }

  private:
    int wobbles_ = 0;
};

// The tutorial hand's gesture: it slides along the vehicle's axis above its roof, again and
// again.
class SwipeHint : public platform::Behaviour {
  protected:
    void OnUpdate() override;

  private:
    float phase_ = 0.0f;
};

}  // namespace parkingjam
