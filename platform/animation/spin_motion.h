#pragma once

#include <glm/vec3.hpp>

#include "platform/animation/motion.h"

namespace platform {

struct SpinSettings {
    float turns = 1.0f;                // whole turns per pass; negative spins the other way
    glm::vec3 axis{0.0f, 0.0f, 1.0f};  // local axis
};

// Turns the object about a local axis at an even rate. Looping, it keeps turning across passes
// (a half turn per pass carries on from where the last pass stopped).
class SpinMotion final : public Motion {
  public:
    explicit SpinMotion(SpinSettings settings = {}) : settings_(settings) {}

    void Begin(SceneObject& object) override;
    void Apply(SceneObject& object, float normalisedTime) override;
    void End(SceneObject& object) override;

  private:
    SpinSettings settings_;
    float applied_ = 0.0f;   // radians currently turned, within one full turn
    float lastTime_ = 0.0f;  // normalised time of the previous Apply
};

}  // namespace platform
