#pragma once

#include <functional>
#include <string>

namespace parkingorder {

// The few calls the game makes into the compendium's services: ads and analytics. Each one
// does nothing (beyond a log line) when the service is absent, as in bare scene tests.

// An interstitial, fire and forget.
void RequestInterstitial();
// Whether a rewarded video may be offered (the secondary network's check).
[[nodiscard]] bool IsRewardedVideoAvailable();
// Shows a rewarded video; onReward runs on the frame loop when the service pays, or never.
void ShowRewardedVideo(std::function<void()> onReward);
// The analytics event `name` with parameter name `name` and the given value.
void SendEvent(const std::string& name, const std::string& value);
// Opens a configured link (store page, more games).
void OpenLink(const std::string& url);

}  // namespace parkingorder
