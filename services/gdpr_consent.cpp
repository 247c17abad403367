/*
 * Runs the consent scene as a chain of callbacks that ends in one scene load. OnStart chooses the
 * local panel, an immediate exit or an SDK update; the update can lead to a form load, and the
 * loaded form to its display. After each step that succeeds, the SDK's status is read again to
 * pick the next one. The paths can overlap, so they share state_: once it is Done, a late callback
 * or delayed call returns without effect.
 */
#include "services/gdpr_consent.h"

#include <utility>

#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "services/open_url.h"
#include "services/while_alive.h"

using platform::consent::ConsentForm;
using platform::consent::ConsentStatus;
using platform::consent::FormError;

platform::consent::ConsentSdk& GDPRConsent::Sdk() const {
    return platform::consent::ConsentSdk::Of(engine());
}

void GDPRConsent::OnStart() {
    const platform::NetworkReachability reach = platform::Device().reachability;
    const bool online = reach == platform::NetworkReachability::ViaCarrier ||
                        reach == platform::NetworkReachability::ViaLocalArea;
    // Offline, the SDK is not asked at all, and the choice rests on the stored "Consent" value and
    // the local panel.
    if (!online) {
        ShowLocalConsentSoon();
        return;
    }
    platform::consent::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    // This is the status before any update. Obtained skips the update and the form entirely.
    switch (Sdk().consentStatus()) {
        case ConsentStatus::Obtained:
            LoadNextScene();
            return;
        case ConsentStatus::NotRequired:
            ShowLocalConsentSoon();
            return;
        case ConsentStatus::Unknown:
        case ConsentStatus::Required:
            // Set before the call: if the callback ran at once and reached Done, a later
            // assignment here would undo it.
            state_ = State::UpdatingInfo;
            Sdk().Update(request, WhileAlive(*this, [this](const std::optional<FormError>& error) {
                             OnConsentInfoUpdated(error);
                         }));
            return;
    }
}

void GDPRConsent::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (state_ == State::Done) {
        return;
    }
    // An update error moves on just as obtained consent does. Neither writes "Consent", so the
    // next launch goes through this choice again.
    if (error || Sdk().consentStatus() == ConsentStatus::Obtained) {
        LoadNextScene();
    } else if (Sdk().IsConsentFormAvailable()) {
        LoadConsentForm();
    } else {
        platform::LogInfo("1");
        ShowLocalConsentSoon();
    }
}

void GDPRConsent::LoadConsentForm() {
    if (state_ == State::Done) {
        return;
    }
    state_ = State::LoadingForm;
    Sdk().LoadForm(WhileAlive(
        *this, [this](std::shared_ptr<ConsentForm> form, const std::optional<FormError>& error) {
            OnLoadConsentForm(std::move(form), error);
        }));
}

void GDPRConsent::OnLoadConsentForm(std::shared_ptr<ConsentForm> form,
                                    const std::optional<FormError>& error) {
    if (state_ == State::Done) {
        return;
    }
    platform::LogInfo("loaded");
    if (error || !form) {
        platform::LogInfo("A1");
        ShowLocalConsentSoon();
        return;
    }
    // Kept in a member so the form outlives this callback; Show reports back later.
    _consentForm = std::move(form);
    // Read again because the status may have changed while the form was loading.
    switch (Sdk().consentStatus()) {
        case ConsentStatus::Obtained:
            LoadNextScene();
            return;
        case ConsentStatus::Required:
            state_ = State::ShowingForm;
            _consentForm->Show(WhileAlive(
                *this, [this](const std::optional<FormError>& error) { OnShowForm(error); }));
            return;
        case ConsentStatus::Unknown:
        case ConsentStatus::NotRequired:
            ShowLocalConsentSoon();
            return;
    }
}

void GDPRConsent::OnShowForm(const std::optional<FormError>& error) {
    if (state_ == State::Done) {
        return;
    }
    if (error) {
        LoadNextScene();
        return;
    }
    platform::LogInfo("3");
    if (Sdk().consentStatus() == ConsentStatus::Obtained) {
        LoadNextScene();
        return;
    }
    // Both: the local panel now, and the SDK form again over it; whichever settles first wins.
    ShowLocalConsentSoon();
    // This sets LoadingForm now, and the delayed panel sets LocalPanel about 0.1 s later. state_
    // therefore names the latest step and does not mean the other path has stopped.
    LoadConsentForm();
}

void GDPRConsent::ShowLocalConsentSoon() {
    // The stored consent is checked when the delayed call fires, not when it is scheduled.
    Invoke("ShowLocalConsent", 0.1f, [this] { ShowLocalConsent(); });
}

void GDPRConsent::ShowLocalConsent() {
    if (state_ == State::Done) {
        return;
    }
    if (platform::Prefs::GetInt("Consent", 0) != 0) {
        Accept();
        return;
    }
    state_ = State::LocalPanel;
    if (platform::SceneObject* panel = localConsent.get()) {
        panel->SetActive(true);
    }
}

void GDPRConsent::Accept() {
    // Saved before the scene change, so the answer is already stored when the next scene starts
    // loading.
    platform::Prefs::SetInt("Consent", 1);
    platform::Prefs::Save();
    if (platform::SceneObject* panel = localConsent.get()) {
        panel->SetActive(false);
    }
    LoadNextScene();
}

void GDPRConsent::PrivacyPolicy() {
    OpenUrl(privacyUrl);
}

void GDPRConsent::TermsAndConditions() {
    OpenUrl(termsAndConditionsUrl);
}

void GDPRConsent::LoadNextScene() {
    if (state_ == State::Done) {
        return;
    }
    // Set before the load starts, so a second path arriving here returns above and no second load
    // begins.
    state_ = State::Done;
    engine().LoadSceneAsync(SceneName(NextScene));
}
