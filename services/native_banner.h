#pragma once

#include <memory>
#include <string>

#include "platform/ads/primary_ad_network.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect_transform.h"

enum class BannerTypeNative { Adaptive = 0, Banner = 1 };

// A screen panel with a banner of its own: requested each time the panel becomes active (unless
// the stored switch HideAllAds is on) and destroyed when it goes inactive.
class NativeBanner : public platform::Behaviour {
  public:
    NativeBanner();

    std::string AndroidID;
    std::string IosID;  // kept with the scene's settings; this platform uses AndroidID
    platform::ads::AdPosition bannerPosition = platform::ads::AdPosition::Center;
    BannerTypeNative _BannerType = BannerTypeNative::Adaptive;
    std::shared_ptr<platform::ads::BannerView> bannerView;
    // The panel's rectangle, taken on activation.
    platform::Ref<platform::RectTransform> rectTransform;

    // The test banner id when the ad manager runs test ads, else AndroidID; 320x50 for Banner,
    // 288x220 for Adaptive.
    void RequestBanner();
    void DestroyBanner();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
