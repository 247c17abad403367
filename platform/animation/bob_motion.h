#pragma once

#include <glm/vec3.hpp>

#include "platform/animation/motion.h"

namespace platform {

struct BobSettings {
    float height = 0.1f;  // peak offset, in local units
    int cycles = 1;       // ups and downs per pass
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
};

// Floats the local position up and down along an axis: a sine that starts and ends at rest.
class BobMotion final : public Motion {
  public:
    explicit BobMotion(BobSettings settings = {}) : settings_(settings) {}

    void Begin(SceneObject& object) override;
    void Apply(SceneObject& object, float normalisedTime) override;
    void End(SceneObject& object) override;

  private:
    BobSettings settings_;
    glm::vec3 applied_{0.0f};
};

}  // namespace platform
