/*
 * Plays a full-screen ad as a timer on an overlay canvas and reports its progress through
 * callbacks. OpenAdDisplay builds the canvas, attaches the behaviour and then its widgets; from
 * there each update adds real time to the elapsed seconds, which decide whether skip or close is
 * offered. Both ways out meet in Finish, which marks the ad finished, destroys its object and
 * reports the outcome.
 */
#include "platform/ads/simulated_ad_display.h"

#include <cmath>
#include <utility>

#include "platform/ads/ad_display_widgets.h"
#include "platform/ads/ad_simulation.h"
#include "platform/ads/simple_widgets.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace platform::ads {
namespace {

// Over the game and over banners.
constexpr int kFullScreenSortingOrder = 30000;

const char* ObjectName(AdDisplayKind kind) {
    switch (kind) {
        case AdDisplayKind::Interstitial:
            return "Simulated Interstitial";
        case AdDisplayKind::Rewarded:
            return "Simulated Rewarded Video";
        case AdDisplayKind::AppOpen:
            return "Simulated App Open Ad";
    }
    return "Simulated Ad";
}

}  // namespace

SimulatedAdDisplay::SimulatedAdDisplay(AdDisplayKind kind, std::string network,
                                       std::string adUnitId, Callbacks callbacks)
    : kind_(kind),
      network_(std::move(network)),
      adUnitId_(std::move(adUnitId)),
      callbacks_(std::move(callbacks)) {}

float SimulatedAdDisplay::runSeconds() const noexcept {
    const AdSimulationSettings& s = AdSimulation();
    // App open ads share the interstitial's running time.
    return kind_ == AdDisplayKind::Rewarded ? s.rewardedVideoSeconds : s.interstitialSeconds;
}

int SimulatedAdDisplay::secondsLeft() const noexcept {
    // Rounds up, so with a 5 s run and 4.2 s elapsed the countdown still shows 1. It reaches 0
    // just when the time test in canClose passes.
    const float left = runSeconds() - elapsed_;
    return left > 0.0f ? static_cast<int>(std::ceil(left)) : 0;
}

bool SimulatedAdDisplay::canClose() const noexcept {
    return !finished_ && started() && elapsed_ >= runSeconds();
}

// Skip and close are never offered together: with a 2 s delay and a 5 s run, skip is offered from
// 2 s until 5 s, then close takes over. A delay as long as the run means no skip at all.
bool SimulatedAdDisplay::canSkip() const noexcept {
    return !finished_ && started() && !canClose() && elapsed_ >= AdSimulation().skipDelaySeconds;
}

void SimulatedAdDisplay::Close() {
    if (canClose()) {
        Finish(AdDisplayOutcome::Completed);
    }
}

void SimulatedAdDisplay::Skip() {
    if (canSkip()) {
        Finish(AdDisplayOutcome::Skipped);
    }
}

void SimulatedAdDisplay::Click() {
    if (!finished_ && callbacks_.clicked) {
        callbacks_.clicked();
    }
}

void SimulatedAdDisplay::Dismiss() {
    if (canClose()) {
        Close();
    } else {
        Skip();
    }
}

SimulatedAdDisplay* SimulatedAdDisplay::Showing(const Engine& engine) {
    for (SimulatedAdDisplay* display : engine.FindBehaviours<SimulatedAdDisplay>(true)) {
        // A finished display can still be found until its object is gone, so it is passed over
        // here.
        if (!display->finished_) {
            return display;
        }
    }
    return nullptr;
}

void SimulatedAdDisplay::OnStart() {
    if (callbacks_.opened) {
        callbacks_.opened();
    }
}

void SimulatedAdDisplay::OnUpdate() {
    if (finished_) {
        return;
    }
    elapsed_ += Time::unscaledDeltaTime();
    // Reported once, and before the automatic close below, so the reward callback comes ahead of
    // the closed callback even when both fall in the same update.
    if (kind_ == AdDisplayKind::Rewarded && !playedToEnd_ && elapsed_ >= runSeconds()) {
        playedToEnd_ = true;
        if (callbacks_.playedToEnd) {
            callbacks_.playedToEnd();
        }
    }
    if (AdSimulation().autoDismiss) {
        if (AdSimulation().mode == AdSimulationMode::Skip && canSkip()) {
            Skip();
        } else {
            // Does nothing until the run time is over, so it can be called on every update. In
            // Skip mode it also ends an ad whose skip was never offered, with the outcome
            // Completed.
            Close();
        }
    }
}

void SimulatedAdDisplay::Finish(AdDisplayOutcome outcome) {
    // Set before the callback runs, so a Close, Skip or Click made from inside it has no effect
    // and Showing no longer returns this ad. The object lasts until the end of the frame, which
    // keeps callbacks_ usable after Destroy.
    finished_ = true;
    engine().Destroy(gameObject());
    if (callbacks_.closed) {
        callbacks_.closed(outcome);
    }
}

SimulatedAdDisplay& OpenAdDisplay(Engine& engine, AdDisplayKind kind, std::string network,
                                  std::string adUnitId, SimulatedAdDisplay::Callbacks callbacks) {
    SceneObject& root = MakeOverlayCanvas(engine, ObjectName(kind), kFullScreenSortingOrder);
    engine.DontDestroyOnLoad(&root);
    auto* display = root.AddBehaviour<SimulatedAdDisplay>(
        kind, std::move(network), std::move(adUnitId), std::move(callbacks));
    AdDisplayWidgets::Build(*display);
    return *display;
}

}  // namespace platform::ads
