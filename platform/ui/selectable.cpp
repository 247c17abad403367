/*
 * Turns pointer events into a press state, and from that state the tint and scale of a control.
 * The press, inside, release and disable handlers set their flags first and then call RefreshLook,
 * which works the look out afresh from them.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void UiSelectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshLook();
}

bool UiSelectable::IsInteractable() const {
    return interactable_ && GroupStateOf(object()).interactable;
}

UiGraphic* UiSelectable::lookGraphic() const {
    if (UiGraphic* g = targetGraphic.get()) {
        return g;
    }
    return object().GetBehaviour<UiGraphic>();
}

void UiSelectable::RefreshLook() {
    const bool usable = IsInteractable();
    if (UiGraphic* g = lookGraphic()) {
        g->tint =
            !usable ? looks.disabledTint : (isPressed() ? looks.pressedTint : looks.normalTint);
    }
    if (RectTransform* rect = object().GetBehaviour<RectTransform>()) {
        rect->visualScale = usable && isPressed() ? looks.pressedScale : 1.0f;
    }
}

void UiSelectable::OnPointerDown(const PointerEventData& event) {
    pressed_ = true;
    pointerInside_ = true;
    clickArmed_ = true;
    RefreshLook();
    OnPressStarted(event);
}

void UiSelectable::OnPointerInsideChanged(bool inside) {
    pointerInside_ = inside;
    RefreshLook();
}

// The click arming stays set here, so a click delivered after the release still counts.
void UiSelectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    pointerInside_ = false;
    RefreshLook();
}

// The arming is used up before OnClicked runs, so one press gives at most one click, and it is
// lost even if the control is no longer interactable.
void UiSelectable::OnPointerClick(const PointerEventData&) {
    const bool armed = clickArmed_;
    clickArmed_ = false;
    if (armed && IsInteractable()) {
        OnClicked();
    }
}

void UiSelectable::OnDisable() {
    pressed_ = false;
    clickArmed_ = false;
    pointerInside_ = false;
    RefreshLook();
}

}  // namespace platform
