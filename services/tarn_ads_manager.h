#pragma once

// The static facade the Parking Jam shell uses. Without a registered manager each call does
// nothing (apart from a warning for the two that expect one).
class Tarn_AdsManager {
  public:
    Tarn_AdsManager() = delete;

    // ShowInterstitialAds on the registered manager; no search for one.
    static void ShowInterstitial();
    // ShowBanner on the registered manager; no search for one.
    static void ShowBanner();
    // HideBanner on MyAdsManager::Instance(), which searches when none is registered.
    static void HideBanner();
};
