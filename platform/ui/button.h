#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

// A control that runs its onClick listeners when a press on it is released over it, while it
// is interactable.
class Button final : public UiSelectable {
  public:
    UiEvent<> onClick;

    // Clicks it as a tap would (for automation and keyboard shortcuts); nothing when it is not
    // interactable or not active.
    void Click();

  protected:
    void OnClicked() override { onClick.Invoke(); }
};

}  // namespace platform
