#pragma once

#include <optional>
#include <string_view>

namespace platform::consent {

// How the simulated consent SDK answers, so every branch of a consent flow can be played.
enum class ConsentSimulationMode {
    Required,       // the player's region needs consent; a form is available and loads
    NotRequired,    // consent is not needed where the player is; no form
    UpdateError,    // updating the consent information fails
    NoForm,         // consent is needed but no form is available
    FormLoadError,  // loading the form fails
    FormShowError,  // showing the form fails at once
};

// What the simulated player does with a shown form.
enum class ConsentFormChoice {
    None,          // nothing: the form waits for Consent(), DoNotConsent() or Dismiss()
    Consent,       // consents: the status becomes Obtained
    DoNotConsent,  // declines: the status becomes Obtained too (a choice was made)
    Dismiss,       // closes the form without a choice: the status stays as it was
};

struct ConsentSimulationSettings {
    ConsentSimulationMode mode = ConsentSimulationMode::Required;
    // Real seconds before the SDK answers an update or a form load.
    float responseDelaySeconds = 0.3f;
    ConsentFormChoice autoChoice = ConsentFormChoice::Consent;
    // Real seconds a shown form waits before the simulated player's choice.
    float autoChoiceDelaySeconds = 1.0f;
};

[[nodiscard]] ConsentSimulationSettings& ConsentSimulation();
void ResetConsentSimulation();

// "required", "notrequired", "updateerror", "noform", "formloaderror", "formshowerror".
[[nodiscard]] std::optional<ConsentSimulationMode> ParseConsentSimulationMode(std::string_view);

}  // namespace platform::consent
