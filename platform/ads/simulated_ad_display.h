#pragma once

#include <functional>
#include <string>

#include "platform/scene/behaviour.h"

namespace platform {
class Engine;
}

namespace platform::ads {

enum class AdDisplayKind { Interstitial, Rewarded, AppOpen };

// How a full-screen ad ended: watched (closed at the end) or skipped early.
enum class AdDisplayOutcome { Completed, Skipped };

// The visible full-screen ad of either simulated network, on a persistent scene object of its
// own so that a scene load does not cut it short. It runs on real time, so it plays over a
// paused game. A skip control appears after the skip delay; an interstitial's close control
// after it has run, a rewarded video's once it has played to the end (when the reward is
// earned). Closing or skipping destroys the object at the end of the frame.
class SimulatedAdDisplay : public Behaviour {
  public:
    struct Callbacks {
        std::function<void()> opened;       // first frame on screen
        std::function<void()> clicked;      // the player tapped the ad
        std::function<void()> playedToEnd;  // a rewarded video's reward is earned
        std::function<void(AdDisplayOutcome)> closed;
    };

    SimulatedAdDisplay(AdDisplayKind kind, std::string network, std::string adUnitId,
                       Callbacks callbacks);

    [[nodiscard]] AdDisplayKind kind() const noexcept { return kind_; }
    [[nodiscard]] const std::string& network() const noexcept { return network_; }
    [[nodiscard]] const std::string& adUnitId() const noexcept { return adUnitId_; }
    // Whole seconds until the close control appears (the countdown shown on screen).
    [[nodiscard]] int secondsLeft() const noexcept;
    [[nodiscard]] bool canClose() const noexcept;
    [[nodiscard]] bool canSkip() const noexcept;
    [[nodiscard]] bool finished() const noexcept { return finished_; }

    // The controls; each does nothing while it is not offered.
    void Close();
    void Skip();
    void Click();
    // Takes whichever of close and skip is offered.
    void Dismiss();

    // The full-screen ad on screen now, if any (one at a time across both networks).
    [[nodiscard]] static SimulatedAdDisplay* Showing(const Engine& engine);

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    [[nodiscard]] float runSeconds() const noexcept;
    void Finish(AdDisplayOutcome outcome);

    AdDisplayKind kind_;
    std::string network_;
    std::string adUnitId_;
    Callbacks callbacks_;
    float elapsed_ = 0.0f;
    bool playedToEnd_ = false;
    bool finished_ = false;
};

// Makes the persistent overlay of a full-screen ad, with its visible controls.
SimulatedAdDisplay& OpenAdDisplay(Engine& engine, AdDisplayKind kind, std::string network,
                                  std::string adUnitId, SimulatedAdDisplay::Callbacks callbacks);

}  // namespace platform::ads
