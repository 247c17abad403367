#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/consent/consent_sdk.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "shell/progress/scenes.h"

// The consent scene driven by the consent SDK. Offline, or where consent is not required, the
// local consent panel decides; otherwise the SDK's information update and form do, with the
// local panel as fallback. Settling consent loads NextScene (asynchronously) once. The local
// panel's accept writes "Consent" = 1, so later launches pass it at once.
class GDPRConsent : public platform::Behaviour {
  public:
    enum class State { CheckingNetwork, UpdatingInfo, LoadingForm, ShowingForm, LocalPanel, Done };

    // The local consent panel: accept bound to Accept, links to PrivacyPolicy and
    // TermsAndConditions. Hidden until needed.
    platform::Ref<platform::SceneObject> localConsent;
    std::string privacyUrl;
    std::string termsAndConditionsUrl;
    Scenes NextScene = Scenes::SplashScreen;
    std::shared_ptr<platform::consent::ConsentForm> _consentForm;

    void OnConsentInfoUpdated(const std::optional<platform::consent::FormError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<platform::consent::ConsentForm> form,
                           const std::optional<platform::consent::FormError>& error);
    void OnShowForm(const std::optional<platform::consent::FormError>& error);
    void ShowLocalConsent();
    void Accept();
    void PrivacyPolicy();
    void TermsAndConditions();

    [[nodiscard]] State state() const noexcept { return state_; }

  protected:
    void OnStart() override;

  private:
    [[nodiscard]] platform::consent::ConsentSdk& Sdk() const;
    void ShowLocalConsentSoon();
    void LoadNextScene();

    State state_ = State::CheckingNetwork;
};
