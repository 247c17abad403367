/*
 * Forwards the game's ad, analytics and link calls to shared services. The ad calls look up
 * MyAdsManager each time and fall back to a log line or false without it; events and links are
 * passed on unchecked.
 */
#include "parkingorder/compendium_calls.h"

#include "platform/core/log.h"

#include "services/firebase_analytics.h"
#include "services/my_ads_manager.h"
#include "services/open_url.h"

namespace parkingorder {

void RequestInterstitial() {
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        ads->ShowInterstitialAds();
        return;
    }
    platform::LogInfo("Parking Order: no ad service for an interstitial");
}

bool IsRewardedVideoAvailable() {
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        return ads->IsSecondaryRewardedAvailable();
    }
    return false;
}

// Without the service onReward is dropped uncalled, so the player gets no reward.
void ShowRewardedVideo(std::function<void()> onReward) {
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        ads->ShowRewardedVideo(std::move(onReward));
        return;
    }
    (void)onReward;
    platform::LogInfo("Parking Order: no ad service for a rewarded video");
}

void SendEvent(const std::string& name, const std::string& value) {
    FirebaseAnalytics::Event(name, name, value);
}

void OpenLink(const std::string& url) {
    OpenUrl(url);
}

}  // namespace parkingorder
