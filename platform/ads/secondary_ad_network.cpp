/*
 * Simulates an ad network addressed by placement id instead of by ad objects: a load marks the id
 * as ready, and a show uses up the mark and opens a simulated display. Initialize() has to come
 * first, or loads and shows are answered with errors. Listener callbacks go through a timeline
 * drained by a per-frame pump, so none runs inside the call that caused it. The network owns the
 * shared core, and the pump and the display callbacks hold it weakly.
 */
#include "platform/ads/secondary_ad_network.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/ads/ad_simulation.h"
#include "platform/ads/simulated_ad_display.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

namespace platform::ads {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// one is added. The final return covers values outside the enum.
std::string_view ToString(SecondaryLoadError error) noexcept {
    switch (error) {
        case SecondaryLoadError::InitializeFailed:
            return "InitializeFailed";
        case SecondaryLoadError::InternalError:
            return "InternalError";
        case SecondaryLoadError::InvalidArgument:
            return "InvalidArgument";
        case SecondaryLoadError::NoFill:
            return "NoFill";
        case SecondaryLoadError::Timeout:
            return "Timeout";
    }
    return "Unknown";
}

std::string_view ToString(SecondaryShowError error) noexcept {
    switch (error) {
        case SecondaryShowError::NotInitialized:
            return "NotInitialized";
        case SecondaryShowError::NotReady:
            return "NotReady";
        case SecondaryShowError::VideoPlayerError:
            return "VideoPlayerError";
        case SecondaryShowError::InvalidArgument:
            return "InvalidArgument";
        case SecondaryShowError::NoConnection:
            return "NoConnection";
        case SecondaryShowError::AlreadyShowing:
            return "AlreadyShowing";
        case SecondaryShowError::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

std::string_view ToString(SecondaryShowCompletionState state) noexcept {
    switch (state) {
        case SecondaryShowCompletionState::Skipped:
            return "Skipped";
        case SecondaryShowCompletionState::Completed:
            return "Completed";
        case SecondaryShowCompletionState::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

namespace {

bool IsRewardedPlacement(std::string id) {
    // The id is a copy, lowered in place. The lambda takes unsigned char because std::tolower is
    // undefined for negative values, which non-ASCII bytes can have as plain char.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id.find("rewarded") != std::string::npos;
}

}  // namespace

// Lives in a shared_ptr so that the pump and pending entries can watch it weakly and do nothing
// once the network is gone.
struct SecondaryAdNetwork::Core {
    explicit Core(Engine& e) : engine(e) {}

    [[nodiscard]] double Now() const { return engine.clock().realtimeSinceStartup; }
    void Post(float delaySeconds, std::function<void()> event) {
        timeline.Post(Now() + delaySeconds, std::move(event));
    }
    // Copies the handler, id and message into the entry, since the caller's listener and strings
    // may be gone when it runs. Without a handler nothing is posted.
    void ShowFailure(const SecondaryShowListener& listener, const std::string& id,
                     SecondaryShowError error, std::string message) {
        if (listener.onShowFailure) {
            Post(0.0f, [callback = listener.onShowFailure, id, error, message] {
                callback(id, error, message);
            });
        }
    }

    Engine& engine;
    AdTimeline timeline;
    std::vector<std::string> journal;
    // Placements ready to show. Being a set, it counts no repeats: loading one id twice still
    // allows a single show.
    std::set<std::string> loaded;
    bool initialized = false;
    bool testMode = false;
};

SecondaryAdNetwork::SecondaryAdNetwork(Engine& engine) : core_(std::make_shared<Core>(engine)) {
    // Its screens are interface canvases: the interface system is made now, never while the
    // engine walks its systems (a show may come from a click or a tween callback).
    if (!engine.FindSystem<UiSystem>()) {
        engine.AddSystem(std::make_unique<UiSystem>(engine));
    }
    // The locked pointer keeps the core alive until the delivery ends, even if a callback removes
    // the network.
    AdTimelinePump::Start(engine, "Secondary Ad Network", [weak = std::weak_ptr(core_)] {
        if (auto core = weak.lock()) {
            core->timeline.Deliver(core->Now());
        }
    });
}

SecondaryAdNetwork::~SecondaryAdNetwork() = default;

SecondaryAdNetwork& SecondaryAdNetwork::Of(Engine& engine) {
    if (auto* network = engine.FindSystem<SecondaryAdNetwork>()) {
        return *network;
    }
    auto made = std::make_unique<SecondaryAdNetwork>(engine);
    SecondaryAdNetwork& network = *made;
    engine.AddSystem(std::move(made));
    return network;
}

void SecondaryAdNetwork::Initialize(const std::string& gameId, bool testMode,
                                    SecondaryInitializationListener listener) {
    core_->journal.push_back("initialize " + gameId);
    // Takes effect at once, so a Load() right after this call is accepted before
    // onInitializationComplete has been delivered.
    core_->initialized = true;
    // Stored for isTestMode() only; loads and shows behave the same either way.
    core_->testMode = testMode;
    if (listener.onInitializationComplete) {
        core_->Post(0.0f, std::move(listener.onInitializationComplete));
    }
}

void SecondaryAdNetwork::Load(const std::string& placementId, SecondaryLoadListener listener) {
    Core& core = *core_;
    core.journal.push_back("load " + placementId);
    // Captures by reference because it is called only within Load(); the entry it posts carries
    // its own copies.
    const auto fail = [&](float delay, SecondaryLoadError error, std::string message) {
        if (listener.onAdFailedToLoad) {
            core.Post(delay, [callback = listener.onAdFailedToLoad, placementId, error, message] {
                callback(placementId, error, message);
            });
        }
    };
    const AdSimulationSettings& settings = AdSimulation();
    // Errors in the call itself are answered without delay and come before the mode, while a
    // missing fill takes the normal load delay like a real answer.
    if (!core.initialized) {
        fail(0.0f, SecondaryLoadError::InitializeFailed, "The network is not initialized.");
    } else if (placementId.empty()) {
        fail(0.0f, SecondaryLoadError::InvalidArgument, "The placement id is empty.");
    } else if (settings.mode == AdSimulationMode::NoFill) {
        fail(settings.loadDelaySeconds, SecondaryLoadError::NoFill,
             "No fill for placement " + placementId + ".");
    } else {
        // Posted even without onAdLoaded, because Show() depends on the mark. The mark is set
        // before the callback, so the callback may call Show() straight away. The entry sits in
        // the core's own timeline, so a shared_ptr here would form a cycle.
        core.Post(settings.loadDelaySeconds,
                  [weak = std::weak_ptr(core_), placementId, callback = listener.onAdLoaded] {
                      if (auto c = weak.lock()) {
                          c->loaded.insert(placementId);
                          if (callback) {
                              callback(placementId);
                          }
                      }
                  });
    }
}

void SecondaryAdNetwork::Show(const std::string& placementId, SecondaryShowListener listener) {
    Core& core = *core_;
    core.journal.push_back("show " + placementId);
    if (!core.initialized) {
        core.ShowFailure(listener, placementId, SecondaryShowError::NotInitialized,
                         "The network is not initialized.");
        return;
    }
    if (core.loaded.count(placementId) == 0) {
        core.ShowFailure(listener, placementId, SecondaryShowError::NotReady,
                         "Placement " + placementId + " is not ready.");
        return;
    }
    // Tested before the mark is erased, so a placement refused because another ad is on screen
    // stays loaded and can be shown later.
    if (SimulatedAdDisplay::Showing(core.engine)) {
        core.ShowFailure(listener, placementId, SecondaryShowError::AlreadyShowing,
                         "Another ad is already showing.");
        return;
    }
    // One load pays for one show. In Fail mode the mark is used up as well, so the next attempt
    // reports NotReady until the placement is loaded again.
    core.loaded.erase(placementId);
    if (AdSimulation().mode == AdSimulationMode::Fail) {
        core.ShowFailure(listener, placementId, SecondaryShowError::VideoPlayerError,
                         "Simulated video player error.");
        return;
    }
    const std::weak_ptr<Core> weak = core_;
    // Moves a display callback onto the timeline, so the listener runs at a delivery and not
    // inside the display's own code. If the network has gone by then, the event is dropped.
    const auto post = [weak](std::function<void()> event) {
        if (auto c = weak.lock()) {
            c->Post(0.0f, std::move(event));
        }
    };
    SimulatedAdDisplay::Callbacks callbacks;
    // A display callback stays unset where the listener has no handler, so no empty function is
    // ever posted and called.
    if (listener.onShowStart) {
        callbacks.opened = [post, callback = listener.onShowStart, placementId] {
            post([callback, placementId] { callback(placementId); });
        };
    }
    if (listener.onShowClick) {
        callbacks.clicked = [post, callback = listener.onShowClick, placementId] {
            post([callback, placementId] { callback(placementId); });
        };
    }
    if (listener.onShowComplete) {
        callbacks.closed = [post, callback = listener.onShowComplete,
                            placementId](AdDisplayOutcome outcome) {
            // Any outcome other than Completed is reported as Skipped. playedToEnd is not set for
            // this network, so this state is how an app learns that a rewarded ad ran through.
            const auto state = outcome == AdDisplayOutcome::Completed
                                   ? SecondaryShowCompletionState::Completed
                                   : SecondaryShowCompletionState::Skipped;
            post([callback, placementId, state] { callback(placementId, state); });
        };
    }
    // The id alone decides the form: "Level_Rewarded" opens a rewarded display, "level_end" an
    // interstitial one.
    const AdDisplayKind kind =
        IsRewardedPlacement(placementId) ? AdDisplayKind::Rewarded : AdDisplayKind::Interstitial;
    OpenAdDisplay(core.engine, kind, "secondary", placementId, std::move(callbacks));
}

bool SecondaryAdNetwork::isInitialized() const noexcept {
    return core_->initialized;
}

bool SecondaryAdNetwork::isTestMode() const noexcept {
    return core_->testMode;
}

// Turns false as soon as Show() accepts the placement, not when the ad closes.
bool SecondaryAdNetwork::IsLoaded(const std::string& placementId) const {
    return core_->loaded.count(placementId) != 0;
}

const std::vector<std::string>& SecondaryAdNetwork::journal() const noexcept {
    return core_->journal;
}

}  // namespace platform::ads
