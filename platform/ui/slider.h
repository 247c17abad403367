#pragma once

#include "platform/scene/handle.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue set by pressing and dragging along the slider. The
// fill's anchors span from the start to the value; the handle's anchors sit at the value. The
// pointer maps onto the handle's parent rectangle (else the fill's parent, else the slider's).
class Slider final : public UiSelectable, public UiDragHandler {
  public:
    // A pressed slider keeps its size, so the value stays under the finger.
    Slider() { looks.pressedScale = 1.0f; }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    [[nodiscard]] float value() const noexcept { return value_; }
    // Clamped (and rounded for whole numbers); listeners run when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float normalized) { SetValue(ValueAt(normalized)); }
    // Moves the fill and the handle to the current value.
    void UpdateVisuals();

    [[nodiscard]] bool AcceptsDrag() const override { return IsInteractable(); }
    [[nodiscard]] bool dragsWithoutThreshold() const override { return true; }
    void OnBeginDrag(const PointerEventData& event) override { SetFromPointer(event.position); }
    void OnDrag(const PointerEventData& event) override { SetFromPointer(event.position); }
    void OnEndDrag(const PointerEventData&) override {}

  protected:
    void OnStart() override { UpdateVisuals(); }
    void OnPressStarted(const PointerEventData& event) override { SetFromPointer(event.position); }

  private:
    void Set(float value, bool notify);
    [[nodiscard]] float ValueAt(float normalized) const;
    [[nodiscard]] float Clamp(float value) const;
    void SetFromPointer(glm::vec2 screen);
    [[nodiscard]] UiFrame trackFrame() const;
    [[nodiscard]] int axis() const;
    [[nodiscard]] bool reversed() const;

    float value_ = 0.0f;
};

}  // namespace platform
