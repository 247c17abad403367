#pragma once

#include <string>

#include "platform/scene/single_instance.h"

enum class PlaceholderName { Gameplay = 0, Native = 1 };

// Five ad switches kept in the key-value store (booleans as ints, 1 on / 0 off), with empty
// fetch operations for a remote source that is not attached. Only HideAllAds has a consumer:
// the NativeBanner panel. Persistent; a later duplicate destroys its own object.
class AdsRemoteConfigManager
    : public platform::SingleInstance<AdsRemoteConfigManager, platform::DuplicateRule::KeepFirst,
                                      true> {
  public:
    // The name this type is known by; the same registration as instance.
    inline static AdsRemoteConfigManager*& Instance = instance;

    bool BannerShow = true;
    bool HideAllAds = false;
    bool Gameplay = true;
    bool Native = true;
    int AdJump = 1;

    // The stored switches, read with their defaults, and written.
    [[nodiscard]] static bool _BannerShow();
    static void _BannerShow(bool value);
    [[nodiscard]] static bool _HideAllAds();
    static void _HideAllAds(bool value);
    [[nodiscard]] static bool _Gameplay();
    static void _Gameplay(bool value);
    [[nodiscard]] static bool _Native();
    static void _Native(bool value);
    [[nodiscard]] static int _AdJump();
    static void _AdJump(int value);

    void UpdateAdsValuesToLastSaves();
    void UpdateAdsPrefValues();
    void InitilizeAndFetch() {}
    void FetchConfiguration() {}

    [[nodiscard]] bool IsHideAd() const { return HideAllAds; }
    [[nodiscard]] bool CanShowBannerAd() const { return BannerShow; }
    [[nodiscard]] bool CanShowInterstitialAd(PlaceholderName placementID) const;
    // AdJump, at least 1.
    [[nodiscard]] int JumpValue() const { return AdJump >= 2 ? AdJump : 1; }

    [[nodiscard]] static bool ConvertIntToBool(int value) { return value != 0; }
    [[nodiscard]] static int ConvertBoolToInt(bool value) { return value ? 1 : 0; }

  protected:
    void OnStart() override;
};
