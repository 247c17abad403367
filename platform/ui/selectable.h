#pragma once

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_graphic.h"

namespace platform {

// How a control looks in its states: tints multiply its target graphic's colour; the pressed
// scale applies to its own rectangle.
struct UiControlLooks {
    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;
};

// The common part of buttons, toggles and sliders: interactable (its own flag and the groups
// above it), the pressed and disabled looks, and press handling that ends in OnClicked.
class UiSelectable : public Behaviour, public UiPressHandler {
  public:
    // The graphic that shows the looks; when unset, the first graphic on the same object.
    Ref<UiGraphic> targetGraphic;
    UiControlLooks looks;

    [[nodiscard]] bool interactable() const noexcept { return interactable_; }
    void setInteractable(bool interactable);
    // The own flag and every CanvasGroup above.
    [[nodiscard]] bool IsInteractable() const;
    // Pressed with the pointer still over it.
    [[nodiscard]] bool isPressed() const noexcept { return pressed_ && pointerInside_; }
    // Applies the looks of the current state.
    void RefreshLook();

    [[nodiscard]] bool AcceptsPress() const final { return IsInteractable(); }
    void OnPointerDown(const PointerEventData& event) final;
    void OnPointerInsideChanged(bool inside) final;
    void OnPointerUp(const PointerEventData& event) final;
    void OnPointerClick(const PointerEventData& event) final;

  protected:
    // Hooks for the concrete control; the base keeps the looks.
    virtual void OnPressStarted(const PointerEventData&) {}
    virtual void OnClicked() {}

    // Looks follow group changes made elsewhere; a disabled control lets go of its press.
    void OnLateUpdate() final { RefreshLook(); }
    void OnDisable() final;

  private:
    [[nodiscard]] UiGraphic* lookGraphic() const;

    bool interactable_ = true;
    bool pressed_ = false;
    bool pointerInside_ = false;
    bool clickArmed_ = false;  // pressed and not disabled since: a release may click
};

}  // namespace platform
