/*
 * Changes an on/off state under the rules of an optional group. Both setters go through Set, which
 * may refuse, then updates the checkmark, has the group turn the others off, and runs this
 * toggle's own listeners last.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/toggle_group.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    if (!on && g && !g->allowSwitchOff && isOn_) {
        return;  // the group needs one toggle on
    }
    const bool changed = isOn_ != on;
    isOn_ = on;
    UpdateCheckmark();
    if (on && g) {
        g->NotifyToggleOn(*this, notify);
    }
    if (changed && notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving comes first, so joining the same group again moves the toggle to the end of its
    // list.
    if (ToggleGroup* old = group_.get()) {
        old->Unregister(*this);
    }
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::UpdateCheckmark() {
    if (UiGraphic* mark = checkmark.get()) {
        mark->setEnabled(isOn_);
    }
}

}  // namespace platform
