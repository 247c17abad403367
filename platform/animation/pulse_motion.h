#pragma once

#include "platform/animation/motion.h"

namespace platform {

struct PulseSettings {
    float peakScale = 1.15f;  // scale factor at the top of a beat
    int beats = 1;            // swells per pass
};

// Swells the local scale and lets it settle back, smoothly, starting and ending at rest.
class PulseMotion final : public Motion {
  public:
    explicit PulseMotion(PulseSettings settings = {}) : settings_(settings) {}

    void Begin(SceneObject& object) override;
    void Apply(SceneObject& object, float normalisedTime) override;
    void End(SceneObject& object) override;

  private:
    PulseSettings settings_;
    float applied_ = 1.0f;  // factor currently multiplied into the scale
};

}  // namespace platform
