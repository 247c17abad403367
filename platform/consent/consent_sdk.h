#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/engine_system.h"
#include "platform/scene/handle.h"

namespace platform {
class Behaviour;
class Engine;
}  // namespace platform

namespace platform::consent {

// The consent status the SDK keeps between launches.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct FormError {
    int code = 0;
    std::string message;
};

class ConsentSdk;
class SimulatedConsentForm;

// A loaded consent form; it can be shown once.
class ConsentForm {
  public:
    explicit ConsentForm(ConsentSdk& sdk) : sdk_(&sdk) {}
    // Shows the form as a panel; onDismissed runs (on the frame loop) when the player has closed
    // it, with an error when it could not be shown.
    void Show(std::function<void(std::optional<FormError>)> onDismissed);
    [[nodiscard]] bool shown() const noexcept { return shown_; }

  private:
    ConsentSdk* sdk_;
    bool shown_ = false;
};

// The simulated consent SDK (one per engine, made on first use). Its status is persisted in the
// key-value store under "ConsentSdk.Status"; every answer arrives on the frame loop, never inside
// the call that asked for it, and is dropped if the engine is gone.
class ConsentSdk final : public EngineSystem {
  public:
    static constexpr const char* kStatusKey = "ConsentSdk.Status";

    explicit ConsentSdk(Engine& engine);
    ~ConsentSdk() override;
    [[nodiscard]] static ConsentSdk& Of(Engine& engine);

    [[nodiscard]] ConsentStatus consentStatus() const;
    // Asks the consent service for the player's situation; onComplete gets an error or nothing.
    void Update(const ConsentRequestParameters& parameters,
                std::function<void(std::optional<FormError>)> onComplete);
    // Known after a successful update.
    [[nodiscard]] bool IsConsentFormAvailable() const noexcept { return formAvailable_; }
    void LoadForm(
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded);

    // The panel shown now, if any.
    [[nodiscard]] SimulatedConsentForm* showingForm() const;
    // Every request, oldest first: "update", "load form", "show form".
    [[nodiscard]] const std::vector<std::string>& journal() const noexcept { return journal_; }

  private:
    friend class ConsentForm;
    friend class SimulatedConsentForm;
    void SetStatus(ConsentStatus status);
    void Post(float delaySeconds, std::function<void()> event);
    void ShowForm(std::function<void(std::optional<FormError>)> onDismissed);

    Engine& engine_;
    Ref<Behaviour> pump_;
    Ref<SimulatedConsentForm> showing_;
    std::vector<std::string> journal_;
    bool formAvailable_ = false;
};

}  // namespace platform::consent
