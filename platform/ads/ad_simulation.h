#pragma once

#include <optional>
#include <string_view>

namespace platform::ads {

// How the simulated ad networks answer, so that every branch of the app can be played and
// tested (the app's --ads option).
enum class AdSimulationMode {
    Fill,    // loads succeed after a delay; shows display an ad the player watches to the end
    NoFill,  // every load fails with "no fill"
    Skip,    // loads succeed; the player skips full-screen ads at the first chance
    Fail,    // loads succeed; every show fails to open
};

struct AdSimulationSettings {
    AdSimulationMode mode = AdSimulationMode::Fill;
    // Real seconds from a load request to its answer.
    float loadDelaySeconds = 0.5f;
    // Real seconds an interstitial or app-open ad runs before its close control appears.
    float interstitialSeconds = 3.0f;
    // Real seconds of a rewarded video; the reward is earned at its end.
    float rewardedVideoSeconds = 5.0f;
    // Real seconds before the skip control of a full-screen ad appears.
    float skipDelaySeconds = 2.0f;
    // Real seconds from opening a full-screen ad to its revenue report (which may come after
    // the ad has been closed).
    float paidDelaySeconds = 1.0f;
    // The simulated player takes the first control offered: skip in Skip mode, close otherwise.
    // Off, ads stay up until Close() or Skip() is called (by the visible controls or a test).
    bool autoDismiss = true;
};

// The process-wide settings, read at every request.
[[nodiscard]] AdSimulationSettings& AdSimulation();
void ResetAdSimulation();

// "fill", "nofill", "skip", "fail".
[[nodiscard]] std::optional<AdSimulationMode> ParseAdSimulationMode(std::string_view text);
[[nodiscard]] std::string_view AdSimulationModeName(AdSimulationMode mode) noexcept;

}  // namespace platform::ads
