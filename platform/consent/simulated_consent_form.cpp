#include "platform/consent/simulated_consent_form.h"

#include <utility>

#include "platform/consent/consent_simulation.h"
#include "platform/scene/engine.h"

namespace platform::consent {
namespace {

std::shared_ptr<ConsentFormPresenter>& PresenterSlot() {
    static std::shared_ptr<ConsentFormPresenter> presenter;
    return presenter;
}

}  // namespace

void SetConsentFormPresenter(std::shared_ptr<ConsentFormPresenter> presenter) {
    PresenterSlot() = std::move(presenter);
}

ConsentFormPresenter* CurrentConsentFormPresenter() noexcept {
    return PresenterSlot().get();
}

SimulatedConsentForm::SimulatedConsentForm(
    ConsentSdk& sdk, std::function<void(std::optional<FormError>)> onDismissed)
    : sdk_(&sdk), onDismissed_(std::move(onDismissed)) {}

void SimulatedConsentForm::OnStart() {
    if (ConsentSimulation().autoChoice != ConsentFormChoice::None) {
        StartRoutine(AutoChoice());
    }
}

Routine SimulatedConsentForm::AutoChoice() {
    co_await WaitRealSeconds(ConsentSimulation().autoChoiceDelaySeconds);
    switch (ConsentSimulation().autoChoice) {
        case ConsentFormChoice::Consent:
            Consent();
            break;
        case ConsentFormChoice::DoNotConsent:
            DoNotConsent();
            break;
        case ConsentFormChoice::Dismiss:
            Dismiss();
            break;
        case ConsentFormChoice::None:
            break;
    }
}

void SimulatedConsentForm::Consent() {
    Close(true);
}

void SimulatedConsentForm::DoNotConsent() {
    Close(true);
}

void SimulatedConsentForm::Dismiss() {
    Close(false);
}

// Either choice settles consent: the SDK records that the player has answered.
void SimulatedConsentForm::Close(bool choiceMade) {
    if (closed_) {
        return;
    }
    closed_ = true;
    if (choiceMade) {
        sdk_->SetStatus(ConsentStatus::Obtained);
    }
    engine().Destroy(gameObject());
    sdk_->Post(0.0f, [callback = std::move(onDismissed_)] {
        if (callback) {
            callback(std::nullopt);
        }
    });
}

}  // namespace platform::consent
