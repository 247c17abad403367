#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"

namespace platform {

// Scales its canvas so that a layout made for referenceResolution fits the screen: the scale
// factor blends (in log space) the width ratio and the height ratio by matchWidthOrHeight,
// 0 = match the width, 1 = match the height.
class CanvasScaler final : public Behaviour {
  public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    [[nodiscard]] float ScaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace platform
