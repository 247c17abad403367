/*
 * Moves the ad switches between this object's fields and the key-value store. Start loads the
 * stored values into the fields, and UpdateAdsPrefValues writes the fields back. The static
 * accessors touch only the store, so a value written through them reaches the fields, which the
 * queries read, at the next load.
 */
#include "services/ads_remote_config_manager.h"

#include "platform/core/key_value_store.h"
#include "platform/scene/engine.h"

using platform::Prefs;

namespace {

// The fallback goes through the same int form as stored values, and a stored int other than 0
// reads as true.
bool ReadSwitch(const char* key, bool fallback) {
    return AdsRemoteConfigManager::ConvertIntToBool(
        Prefs::GetInt(key, AdsRemoteConfigManager::ConvertBoolToInt(fallback)));
}

void WriteSwitch(const char* key, bool value) {
    Prefs::SetInt(key, AdsRemoteConfigManager::ConvertBoolToInt(value));
}

}  // namespace

bool AdsRemoteConfigManager::_BannerShow() {
    return ReadSwitch("BannerShow", true);
}
void AdsRemoteConfigManager::_BannerShow(bool value) {
    WriteSwitch("BannerShow", value);
}
bool AdsRemoteConfigManager::_HideAllAds() {
    return ReadSwitch("HideAllAds", false);
}
void AdsRemoteConfigManager::_HideAllAds(bool value) {
    WriteSwitch("HideAllAds", value);
}
bool AdsRemoteConfigManager::_Gameplay() {
    return ReadSwitch("Gameplay", true);
}
void AdsRemoteConfigManager::_Gameplay(bool value) {
    WriteSwitch("Gameplay", value);
}
bool AdsRemoteConfigManager::_Native() {
    return ReadSwitch("Native", true);
}
void AdsRemoteConfigManager::_Native(bool value) {
    WriteSwitch("Native", value);
}
int AdsRemoteConfigManager::_AdJump() {
    return Prefs::GetInt("AdJump", 1);
}
void AdsRemoteConfigManager::_AdJump(int value) {
    Prefs::SetInt("AdJump", value);
}

void AdsRemoteConfigManager::OnStart() {
    UpdateAdsValuesToLastSaves();
}

// Overwrites whatever the fields held; for a key never written the accessor's default wins, not
// the field's present value.
void AdsRemoteConfigManager::UpdateAdsValuesToLastSaves() {
    BannerShow = _BannerShow();
    HideAllAds = _HideAllAds();
    Gameplay = _Gameplay();
    Native = _Native();
    AdJump = _AdJump();
}

void AdsRemoteConfigManager::UpdateAdsPrefValues() {
    _BannerShow(BannerShow);
    _HideAllAds(HideAllAds);
    _Gameplay(Gameplay);
    _Native(Native);
    _AdJump(AdJump);
    // The setters do not save by themselves, so one save covers all five.
    Prefs::Save();
}

bool AdsRemoteConfigManager::CanShowInterstitialAd(PlaceholderName placementID) const {
    switch (placementID) {
        case PlaceholderName::Gameplay:
            return Gameplay;
        case PlaceholderName::Native:
            return Native;
    }
    // Reached only by a value outside the two enumerators, which is allowed. HideAllAds plays no
    // part in this answer.
    return true;
}
