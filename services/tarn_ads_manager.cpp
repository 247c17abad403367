/*
 * Forwards static calls to the ad manager: the two show calls read the registered pointer directly
 * and log a warning when it is null, while hiding uses the lookup and stays silent when that finds
 * nothing.
 */
#include "services/tarn_ads_manager.h"

#include "platform/core/log.h"
#include "services/my_ads_manager.h"

void Tarn_AdsManager::ShowInterstitial() {
    if (MyAdsManager::instance) {
        MyAdsManager::instance->ShowInterstitialAds();
    } else {
        platform::LogWarning("ShowInterstitial: no ad manager is registered");
    }
}

void Tarn_AdsManager::ShowBanner() {
    if (MyAdsManager::instance) {
        MyAdsManager::instance->ShowBanner();
    } else {
        platform::LogWarning("ShowBanner: no ad manager is registered");
    }
}

void Tarn_AdsManager::HideBanner() {
    if (MyAdsManager* manager = MyAdsManager::Instance()) {
        manager->HideBanner();
    }
}
