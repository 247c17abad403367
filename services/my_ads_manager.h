#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/ads/primary_ad_network.h"
#include "platform/ads/secondary_ad_network.h"
#include "platform/scene/behaviour.h"
#include "services/ad_settings.h"
#include "services/multicast_event.h"

using actionInterstitialAdClose = std::function<void()>;

// The one ad service of the compendium: banners, a medium-rectangle banner, interstitials and
// rewarded videos from two networks, the preferred one first and the other as fallback. It lives
// on a persistent object from the boot scene on; a later duplicate destroys its own object.
// Nothing is reported to callers: a request that cannot be served is logged and answered by a
// reload, and a reward callback then simply never fires. Every callback runs on the frame loop.
class MyAdsManager : public platform::Behaviour {
  public:
    MyAdsManager();
    ~MyAdsManager() override;

    // The registered manager; when none is, the first live one found is registered and made
    // persistent. None when no manager exists.
    [[nodiscard]] static MyAdsManager* Instance();

    // Replaces the pending reward callback with `rewardedFuction`, then shows a rewarded video.
    // The callback fires once when a primary video pays or closes (whichever comes first), or
    // each time a secondary video is watched to the end; never for a skipped or failed one.
    void ShowRewardedVideo(std::function<void()> rewardedFuction);
    // True whenever the secondary rewarded placement id is set; says nothing about loading.
    [[nodiscard]] bool IsSecondaryRewardedAvailable() const;
    void ShowInterstitialAds();
    void ShowBanner();
    void HideBanner();
    void ShowRectBanner(platform::ads::AdPosition _adPosition);
    void HideRectBanner();
    void ChangePriority();

    // --- internal operations, public for the scenes' bindings and for tests ---
    void InitializeAdNetworks();
    void LoadAllAds();
    void SetAdIds();
    void LoadAdmobInterstitialAd();
    void ShowAdmobInterstitialAd();
    void DestroyAdmobInterstitialAd();
    void LoadAdmobRewardedAd();
    void ShowAdmobRewardedAd();
    void DestroyAdmobRewardedAd();
    void CreateBannerView();
    void LoadBanner();
    void DestroyBanner();
    void CreateRectBannerView(platform::ads::AdPosition position);
    void LoadRectBanner(platform::ads::AdPosition position);
    void DestroyRectBanner();
    // The app-open ad: loaded, kept for TIMEOUT and shown on request. Nothing in the games
    // starts it.
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    [[nodiscard]] bool IsAppOpenAdAvailable() const;
    void LoadSecondaryInterstitial();
    void LoadSecondaryRewarded();
    void ShowSecondaryInterstitial();
    void ShowSecondaryRewardedVideo();
    [[nodiscard]] bool IsSecondaryInterstitialAvailable() const;
    [[nodiscard]] bool IsSecondaryInterstitialAdReady(const std::string& id) const;
    [[nodiscard]] bool IsSecondaryRewardedAdReady(const std::string& id) const;
    void OnSecondaryAdLoaded(const std::string& placementId);
    void OnSecondaryFailedToLoad(const std::string& placementId,
                                 platform::ads::SecondaryLoadError error,
                                 const std::string& message);
    void OnSecondaryShowFailure(const std::string& placementId,
                                platform::ads::SecondaryShowError error,
                                const std::string& message);
    void OnSecondaryShowComplete(const std::string& placementId,
                                 platform::ads::SecondaryShowCompletionState state);

    // --- settings (set by the scene before the manager starts) ---
    AdType adType = AdType::TestAds;
    AdPriority adPriority = AdPriority::Admob;
    platform::ads::AdPosition bannerPosition = platform::ads::AdPosition::Bottom;
    std::string appID;
    std::string twoGbAdmobBannerId;
    std::string aboveTwoGbadmobBannerId;
    std::string twoGbadmobInterstitalId;
    std::string aboveTwoGbadmobInterstitalId;
    std::string admobBannerId;
    std::string admobRectBannerId;
    std::string admobInterstitalId;
    std::string admobRewardedId;
    std::string admobAppOpenId;
    std::string secondaryId;
    std::string secondaryInterstitalId;
    std::string secondaryRewardedId;
    // How long a loaded app-open ad may be shown: four hours.
    double TIMEOUT = 4.0 * 60.0 * 60.0;

    // --- state ---
    std::shared_ptr<platform::ads::BannerView> _bannerView;
    std::shared_ptr<platform::ads::BannerView> _rectBannerView;
    std::shared_ptr<platform::ads::InterstitialAd> _interstitialAd;
    std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;
    std::shared_ptr<platform::ads::AppOpenAd> _appOpenAd;
    // Real time (seconds since start) after which the app-open ad is stale.
    double _expireTime = 0.0;

    // The pending reward callback, shared by all managers; at most one is pending.
    inline static std::function<void()> onRewardedVideoCompleteEvent;
    // Raised when a secondary-network interstitial was watched to the end.
    MulticastEvent<> onInterstitialAdCloseEvent;
    inline static MyAdsManager* instance = nullptr;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] platform::ads::PrimaryAdNetwork& Primary() const;
    [[nodiscard]] platform::ads::SecondaryAdNetwork& Secondary() const;
    void RegisterEventHandlers(platform::ads::InterstitialAd& ad);
    void RegisterEventHandlers(platform::ads::RewardedAd& ad);
    void RegisterEventHandlers(platform::ads::AppOpenAd& ad);
    void ListenToAdEvents(platform::ads::BannerView& banner);
    void ListenToAdEventsRectBanner(platform::ads::BannerView& banner);
    [[nodiscard]] platform::ads::SecondaryLoadListener LoadListener();
    [[nodiscard]] platform::ads::SecondaryShowListener ShowListener();
    // Fires and clears the pending reward callback, if any.
    static void PayPendingReward();
};
