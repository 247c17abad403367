#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/animation/motion.h"

namespace platform {

struct ShakeSettings {
    float amplitude = 0.1f;  // largest offset, in local units
    int vibrations = 12;     // jolts per pass
    glm::vec3 axes{1.0f, 1.0f, 0.0f};
    bool fadeOut = true;     // die down to rest over the pass (a one-off jolt)
    std::uint32_t seed = 1;  // different seeds shake differently
};

// Jitters the local position with smooth noise. The noise repeats every pass, so a looping
// shake has no jump; it never touches the game's random sequence.
class ShakeMotion final : public Motion {
  public:
    explicit ShakeMotion(ShakeSettings settings = {}) : settings_(settings) {}

    void Begin(SceneObject& object) override;
    void Apply(SceneObject& object, float normalisedTime) override;
    void End(SceneObject& object) override;

  private:
    [[nodiscard]] float Noise(float at, std::uint32_t axis) const;

    ShakeSettings settings_;
    glm::vec3 applied_{0.0f};
};

}  // namespace platform
