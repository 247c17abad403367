#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/consent/consent_sdk.h"
#include "platform/scene/behaviour.h"

namespace platform::consent {

// The consent SDK's form as a panel of the current scene, with its three choices. The
// simulated player's choice (ConsentSimulation().autoChoice) comes after a real-time delay.
class SimulatedConsentForm final : public Behaviour {
  public:
    SimulatedConsentForm(ConsentSdk& sdk,
                         std::function<void(std::optional<FormError>)> onDismissed);

    void Consent();
    void DoNotConsent();
    // Closes the form without a choice.
    void Dismiss();
    [[nodiscard]] bool closed() const noexcept { return closed_; }

  protected:
    void OnStart() override;

  private:
    Routine AutoChoice();
    void Close(bool choiceMade);

    ConsentSdk* sdk_;
    std::function<void(std::optional<FormError>)> onDismissed_;
    bool closed_ = false;
};

// Builds the visible parts (widgets) of the consent form; the app sets one that uses the UI
// layer. Without one the form runs with its state readable from SimulatedConsentForm.
class ConsentFormPresenter {
  public:
    virtual ~ConsentFormPresenter() = default;
    virtual void Present(SceneObject& panel, SimulatedConsentForm& form) = 0;
};

void SetConsentFormPresenter(std::shared_ptr<ConsentFormPresenter> presenter);
[[nodiscard]] ConsentFormPresenter* CurrentConsentFormPresenter() noexcept;

}  // namespace platform::consent
