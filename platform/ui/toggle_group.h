#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on; unless allowSwitchOff, exactly one once any was on
// (and from its start, when it has toggles).
class ToggleGroup final : public Behaviour {
  public:
    bool allowSwitchOff = false;

    [[nodiscard]] bool AnyTogglesOn() const;
    // The toggle that is on, or null.
    [[nodiscard]] Toggle* ActiveToggle() const;
    [[nodiscard]] std::vector<Toggle*> toggles() const;
    void SetAllTogglesOff(bool notify = true);

  protected:
    void OnStart() override;

  private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // toggle was turned on: the others go off.
    void NotifyToggleOn(Toggle& toggle, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
