#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"
#include "platform/ui/ui_frame.h"

namespace platform {

class Canvas;

// Lays out its object's rectangle inside the parent's rectangle (the nearest ancestor with a
// RectTransform or a canvas). Layout values are in canvas units with y up, as the games' layouts
// are written: anchor (0,0) is the parent's bottom left, a positive anchoredPosition.y moves up.
// The object's localScale (x, y) and its z rotation apply about the pivot; its localPosition is
// not used. On a canvas's own object the rectangle is the whole canvas.
class RectTransform final : public Behaviour {
  public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    // Size minus the anchors' span: the size itself when both anchors meet.
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // A presentational scale about the pivot on top of localScale, for painting only: hits and
    // layout queries ignore it, so a pressed control that shrinks keeps the finger on it.
    // Controls use it for their pressed look, so they never fight an animation over localScale.
    float visualScale = 1.0f;

    // Anchors spanning the whole parent, no offsets.
    void Stretch();
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors meeting at one point of the parent, the pivot there too.
    void AnchorAt(glm::vec2 point, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});

    // Where the rectangle lies on screen now, computed through the parents (without visual
    // scales).
    [[nodiscard]] UiFrame frame() const;
    // The same, from an already computed parent frame (for top-down walks); painting asks for
    // the visual scale too.
    [[nodiscard]] UiFrame FrameIn(const UiFrame& parent, bool withVisualScale = false) const;
    [[nodiscard]] glm::vec2 rectSize() const { return frame().size; }
    [[nodiscard]] ScreenRect screenRect() const { return frame().Bounds(); }
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screen) const {
        return frame().Contains(screen);
    }
    // The canvas this rectangle is laid out on; null when there is none above it.
    [[nodiscard]] Canvas* canvas() const;
};

// The frame of the rectangle an object lays its children out in: its canvas or RectTransform,
// else the nearest ancestor's; the whole screen at scale 1 when there is none.
[[nodiscard]] UiFrame LayoutFrameOf(const SceneObject* object);

}  // namespace platform
