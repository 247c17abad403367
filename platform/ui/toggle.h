#pragma once

#include "platform/scene/handle.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class ToggleGroup;

// An on/off control: a click flips it (within its group's rules) and runs onValueChanged with
// the new value. The checkmark graphic is enabled exactly while it is on.
class Toggle final : public UiSelectable {
  public:
    UiEvent<bool> onValueChanged;
    Ref<UiGraphic> checkmark;

    [[nodiscard]] bool isOn() const noexcept { return isOn_; }
    // Sets the value and runs the listeners when it changed. In a group that may not switch off,
    // turning off the only toggle that is on is refused.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    [[nodiscard]] ToggleGroup* group() const { return group_.get(); }
    // Joins group (null: leaves its group). Joining while on turns the group's others off.
    void SetGroup(ToggleGroup* group);

  protected:
    void OnClicked() override { SetIsOn(!isOn_); }
    void OnDestroy() override { SetGroup(nullptr); }

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateCheckmark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace platform
