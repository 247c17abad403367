#pragma once

#include <glm/vec2.hpp>

namespace platform {

// One pointer's event as the interface system delivers it; screen pixels, y down.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // movement since the previous frame
};

// A behaviour that takes presses: the nearest one at or above the topmost graphic under a
// pointer that touches down receives it. The interface system calls these, in this order.
class UiPressHandler {
  public:
    virtual ~UiPressHandler() = default;
    // False turns the press away (a control that is not interactable); it still blocks hits.
    [[nodiscard]] virtual bool AcceptsPress() const = 0;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
    // While pressed: the pointer moved onto or off this handler.
    virtual void OnPointerInsideChanged(bool inside) = 0;
    // The press ended: released, or taken over by a drag (then no click follows).
    virtual void OnPointerUp(const PointerEventData& event) = 0;
    // Released over the same handler that took the press.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// A behaviour that takes drags: the nearest one at or above the graphic a pointer touched down
// on. A drag begins once the pointer has moved the system's threshold away from where it
// touched down, or at once for handlers that drag without a threshold; a press taken by some
// other handler ends then.
class UiDragHandler {
  public:
    virtual ~UiDragHandler() = default;
    [[nodiscard]] virtual bool AcceptsDrag() const { return true; }
    [[nodiscard]] virtual bool dragsWithoutThreshold() const { return false; }
    // A pointer touched down on it: a drag may follow.
    virtual void OnInitializeDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
    // Each frame the dragging pointer moved.
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace platform
