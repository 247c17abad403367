#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/render/draw_list.h"
#include "platform/ui/ui_affine.h"

namespace platform {

// A rectangle's center, size and clockwise rotation on screen, in pixels.
struct UiBox {
    glm::vec2 center{0.0f};
    glm::vec2 size{0.0f};
    float rotationDegrees = 0.0f;
};

// Where a laid-out rectangle lies. Its local frame is in canvas units, y up, with the origin at
// the pivot; toScreen maps that frame to screen pixels (y down).
struct UiFrame {
    UiAffine toScreen;
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.0f};

    [[nodiscard]] glm::vec2 localMin() const { return -pivot * size; }
    [[nodiscard]] glm::vec2 localMax() const { return (glm::vec2(1.0f) - pivot) * size; }
    [[nodiscard]] UiBox Box() const;
    // Axis-aligned bounds on screen.
    [[nodiscard]] ScreenRect Bounds() const;
    // Screen pixels per canvas unit along the frame's vertical axis (font sizes scale by it).
    [[nodiscard]] float pixelsPerUnit() const;
    [[nodiscard]] std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen) const;
    // 0..1 across the rectangle, (0,0) at its bottom left; outside values when outside.
    [[nodiscard]] std::optional<glm::vec2> ScreenToNormalized(glm::vec2 screen) const;
    [[nodiscard]] bool Contains(glm::vec2 screen) const;
};

}  // namespace platform
