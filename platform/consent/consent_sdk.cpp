/*
 * Plays the part of a consent service on the local machine. Update, LoadForm and ShowForm note
 * themselves in the journal, pick an outcome from the simulation settings and answer through Post,
 * which runs the callback as a routine on one persistent object. Update has to succeed before
 * LoadForm can yield a form, because only Update sets formAvailable_. The loaded ConsentForm calls
 * back into ShowForm, which opens the panel; the panel then posts onDismissed itself when it
 * closes.
 */
#include "platform/consent/consent_sdk.h"

#include <utility>

#include "platform/consent/consent_simulation.h"
#include "platform/consent/simulated_consent_form.h"
#include "platform/core/key_value_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

namespace platform::consent {
namespace {

// Runs the SDK's answers from a persistent object, on real time, during the routine pass.
class ConsentSdkPump final : public Behaviour {};

// The callback is a by-value parameter, so the coroutine frame owns it during the wait; a
// reference would dangle once Post returned.
Routine After(float seconds, std::function<void()> event) {
    co_await WaitRealSeconds(seconds);
    event();
}

}  // namespace

void ConsentForm::Show(std::function<void(std::optional<FormError>)> onDismissed) {
    if (shown_) {
        sdk_->Post(0.0f, [onDismissed] {
            if (onDismissed) {
                onDismissed(FormError{3, "The form has already been shown."});
            }
        });
        return;
    }
    // Set before the attempt, so a show that fails also uses up the form; another try needs a
    // newly loaded one.
    shown_ = true;
    sdk_->ShowForm(std::move(onDismissed));
}

ConsentSdk::ConsentSdk(Engine& engine) : engine_(engine) {
    // Its screens are interface canvases: the interface system is made now, never while the
    // engine walks its systems (a show may come from a click or a tween callback).
    if (!engine.FindSystem<UiSystem>()) {
        engine.AddSystem(std::make_unique<UiSystem>(engine));
    }
    SceneObject* object = engine.CreateObject("Consent SDK");
    engine.DontDestroyOnLoad(object);
    // The pump's object survives scene loads, so answers still waiting are delivered after a scene
    // change.
    pump_ = object->AddBehaviour<ConsentSdkPump>();
}

ConsentSdk::~ConsentSdk() = default;

ConsentSdk& ConsentSdk::Of(Engine& engine) {
    if (auto* sdk = engine.FindSystem<ConsentSdk>()) {
        return *sdk;
    }
    auto made = std::make_unique<ConsentSdk>(engine);
    // Taken before the move empties the pointer; the object itself stays at the same address.
    ConsentSdk& sdk = *made;
    engine.AddSystem(std::move(made));
    return sdk;
}

ConsentStatus ConsentSdk::consentStatus() const {
    const int stored = Prefs::GetInt(kStatusKey, 0);
    // Guards the cast against stored numbers with no enumerator: 3 reads as Obtained, 4 or -1 as
    // Unknown.
    return stored >= 0 && stored <= 3 ? static_cast<ConsentStatus>(stored) : ConsentStatus::Unknown;
}

void ConsentSdk::SetStatus(ConsentStatus status) {
    Prefs::SetInt(kStatusKey, static_cast<int>(status));
    Prefs::Save();
}

void ConsentSdk::Post(float delaySeconds, std::function<void()> event) {
    if (Behaviour* pump = pump_.get()) {
        pump->StartRoutine(After(delaySeconds, std::move(event)));
    }
}

void ConsentSdk::Update(const ConsentRequestParameters&,
                        std::function<void(std::optional<FormError>)> onComplete) {
    journal_.push_back("update");
    const ConsentSimulationSettings& settings = ConsentSimulation();
    // The mode is copied when the request is made, so changing the settings during the delay does
    // not alter this answer.
    const ConsentSimulationMode mode = settings.mode;
    Post(settings.responseDelaySeconds, [this, mode, onComplete] {
        std::optional<FormError> error;
        if (mode == ConsentSimulationMode::UpdateError) {
            error = FormError{1, "Simulated failure to update the consent information."};
        } else {
            const bool required = mode != ConsentSimulationMode::NotRequired;
            formAvailable_ = required && mode != ConsentSimulationMode::NoForm;
            // An earlier answer from the player is kept, though formAvailable_ is still refreshed,
            // so the form can be offered again. A failed update leaves both the status and
            // formAvailable_ as they were.
            if (consentStatus() != ConsentStatus::Obtained) {
                SetStatus(required ? ConsentStatus::Required : ConsentStatus::NotRequired);
            }
        }
        if (onComplete) {
            onComplete(error);
        }
    });
}

void ConsentSdk::LoadForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded) {
    journal_.push_back("load form");
    const ConsentSimulationSettings& settings = ConsentSimulation();
    const bool fails = settings.mode == ConsentSimulationMode::FormLoadError;
    Post(settings.responseDelaySeconds, [this, fails, onLoaded] {
        if (!onLoaded) {
            return;
        }
        // Availability is read when the answer is due, not when the load was asked for, so an
        // update that completes during the delay counts.
        if (fails || !formAvailable_) {
            onLoaded(nullptr, FormError{2, fails ? "Simulated failure to load the consent form."
                                                 : "No consent form is available."});
            return;
        }
        onLoaded(std::make_shared<ConsentForm>(*this), std::nullopt);
    });
}

void ConsentSdk::ShowForm(std::function<void(std::optional<FormError>)> onDismissed) {
    journal_.push_back("show form");
    const auto fail = [&](std::string message) {
        Post(0.0f, [onDismissed, message] {
            if (onDismissed) {
                onDismissed(FormError{4, message});
            }
        });
    };
    if (ConsentSimulation().mode == ConsentSimulationMode::FormShowError) {
        fail("Simulated failure to show the consent form.");
        return;
    }
    // The handle alone is not enough: a form marks itself closed before it asks the engine to
    // destroy it, and from then on a new one may open.
    if (SimulatedConsentForm* open = showing_.get(); open && !open->closed()) {
        fail("A consent form is already showing.");
        return;
    }
    showing_ = &SimulatedConsentForm::Open(engine_, *this, std::move(onDismissed));
}

SimulatedConsentForm* ConsentSdk::showingForm() const {
    SimulatedConsentForm* form = showing_.get();
    return form && !form->closed() ? form : nullptr;
}

}  // namespace platform::consent
