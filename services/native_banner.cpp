#include "services/native_banner.h"

#include "services/ads_remote_config_manager.h"
#include "services/my_ads_manager.h"

namespace ads = platform::ads;

namespace {

// The holder's switch once it has read its keys; before that (or without a holder) the stored
// switch itself, so a panel that starts in the same frame as the holder sees the stored value.
bool HideAllAdsOn() {
    const AdsRemoteConfigManager* config = AdsRemoteConfigManager::Instance;
    if (config && config->started()) {
        return config->IsHideAd();
    }
    return AdsRemoteConfigManager::_HideAllAds();
}

}  // namespace

NativeBanner::NativeBanner()
    : AndroidID("sim-primary/compendium-panel-banner"),
      IosID("sim-primary/compendium-panel-banner-ios") {}

void NativeBanner::OnEnable() {
    rectTransform = object().GetBehaviour<platform::RectTransform>();
    if (!HideAllAdsOn()) {
        RequestBanner();
    }
}

void NativeBanner::OnDisable() {
    DestroyBanner();
}

void NativeBanner::OnDestroy() {
    DestroyBanner();
}

void NativeBanner::RequestBanner() {
    const MyAdsManager* manager = MyAdsManager::Instance();
    const std::string adUnitId = manager && manager->adType == AdType::TestAds
                                     ? std::string(ads::PrimaryAdNetwork::kTestBannerId)
                                     : AndroidID;
    DestroyBanner();
    const ads::AdSize size =
        _BannerType == BannerTypeNative::Banner ? ads::AdSize{320, 50} : ads::AdSize{288, 220};
    bannerView =
        ads::PrimaryAdNetwork::Of(engine()).CreateBannerView(adUnitId, size, bannerPosition);
    bannerView->LoadAd(ads::AdRequest{});
}

void NativeBanner::DestroyBanner() {
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
}
