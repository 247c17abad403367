#include "parkingorder/compendium_calls.h"

#include "platform/core/log.h"

#if PARKINGORDER_HAS_ADS
#include "services/my_ads_manager.h"
#endif
#if PARKINGORDER_HAS_ANALYTICS
#include "services/firebase_analytics.h"
#endif

namespace parkingorder {

void RequestInterstitial() {
#if PARKINGORDER_HAS_ADS
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        ads->ShowInterstitialAds();
        return;
    }
#endif
    platform::LogInfo("Parking Order: no ad service for an interstitial");
}

bool IsRewardedVideoAvailable() {
#if PARKINGORDER_HAS_ADS
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        return ads->IsSecondaryRewardedAvailable();
    }
#endif
    return false;
}

void ShowRewardedVideo(std::function<void()> onReward) {
#if PARKINGORDER_HAS_ADS
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        ads->ShowRewardedVideo(std::move(onReward));
        return;
    }
#endif
    (void)onReward;
    platform::LogInfo("Parking Order: no ad service for a rewarded video");
}

void SendEvent(const std::string& name, const std::string& value) {
#if PARKINGORDER_HAS_ANALYTICS
    FirebaseAnalytics::Event(name, name, value);
#else
    platform::LogInfo("Parking Order: event " + name + " " + value);
#endif
}

void OpenLink(const std::string& url) {
    platform::LogInfo("Parking Order: open link " + url);
}

}  // namespace parkingorder
