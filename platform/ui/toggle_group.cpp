/*
 * Tracks member toggles and turns the others off when one goes on. Toggles register through
 * SetGroup, and Toggle::Set calls back into NotifyToggleOn. Toggle::Set refuses to turn off while
 * allowSwitchOff is false, so the loops here raise that flag and then restore it.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace platform {

// Builds a fresh list of the toggles still alive, so callers iterate over a copy and not over
// toggles_ itself.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& t : toggles_) {
        if (Toggle* toggle = t.get()) {
            live.push_back(toggle);
        }
    }
    return live;
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles()) {
        if (t->isOn()) {
            return t;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        t->Set(false, notify);
    }
    allowSwitchOff = keep;
}

void ToggleGroup::OnStart() {
    const std::vector<Toggle*> all = toggles();
    if (!allowSwitchOff && !all.empty() && !AnyTogglesOn()) {
        // The first registered live toggle is chosen, and its listeners run.
        all.front()->SetIsOn(true);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also sweeps out references that have gone empty.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;  // let the others go off
    for (Toggle* other : toggles()) {
        if (other != &toggle && other->isOn()) {
            other->Set(false, notify);
        }
    }
    allowSwitchOff = keep;
}

}  // namespace platform
