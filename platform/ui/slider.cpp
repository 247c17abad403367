/*
 * Converts between a value, its 0..1 position from minValue to maxValue, and a screen point on the
 * track. Pointer input runs through SetFromPointer and ValueAt to SetValue. Both setters end in
 * Set, which clamps, moves the fill and handle, and only then notifies.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float value) const {
    // std::clamp needs its bounds in order, so they are sorted here and minValue may exceed
    // maxValue.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::ValueAt(float normalized) const {
    return minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) {
        return 0.0f;
    }
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // Compared after clamping: at 1 in a 0..1 range, setting 5 notifies nobody.
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // Reversed, the fill grows from the far end: n = 0.25 spans 0.75 to 1, with the handle at
        // 0.75.
        fill->anchorMin[a] = reversed() ? 1.0f - n : 0.0f;
        fill->anchorMax[a] = reversed() ? 1.0f : n;
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed() ? 1.0f - n : n;
        handle->anchorMin[a] = at;
        handle->anchorMax[a] = at;
    }
}

UiFrame Slider::trackFrame() const {
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        if (const RectTransform* rect = part.get()) {
            return LayoutFrameOf(rect->object().parent());
        }
    }
    return LayoutFrameOf(&object());
}

void Slider::SetFromPointer(glm::vec2 screen) {
    if (!IsInteractable()) {
        return;
    }
    const std::optional<glm::vec2> at = trackFrame().ScreenToNormalized(screen);
    if (!at) {
        return;
    }
    // A pointer dragged past an end holds the value at that end.
    const float along = std::clamp((*at)[axis()], 0.0f, 1.0f);
    SetValue(ValueAt(reversed() ? 1.0f - along : along));
}

}  // namespace platform
