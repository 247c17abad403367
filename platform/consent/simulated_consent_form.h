#pragma once

#include <functional>
#include <optional>

#include "platform/consent/consent_sdk.h"
#include "platform/scene/behaviour.h"

namespace platform::consent {

// The consent SDK's form as an overlay of the current scene with its choices: consent, do not
// consent, and a close control that dismisses it without a choice. The simulated player's
// choice (ConsentSimulation().autoChoice) comes after a real-time delay.
class SimulatedConsentForm final : public Behaviour {
  public:
    SimulatedConsentForm(ConsentSdk& sdk,
                         std::function<void(std::optional<FormError>)> onDismissed);

    void Consent();
    void DoNotConsent();
    // Closes the form without a choice.
    void Dismiss();
    [[nodiscard]] bool closed() const noexcept { return closed_; }

    // Makes the form's overlay canvas with its widgets in the current scene.
    static SimulatedConsentForm& Open(Engine& engine, ConsentSdk& sdk,
                                      std::function<void(std::optional<FormError>)> onDismissed);

  protected:
    void OnStart() override;

  private:
    Routine AutoChoice();
    void Close(bool choiceMade);

    ConsentSdk* sdk_;
    std::function<void(std::optional<FormError>)> onDismissed_;
    bool closed_ = false;
};

}  // namespace platform::consent
