#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_timeline.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/simulated_ad_display.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/handle.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace platform::ads {

struct PrimaryNetworkCore;

// A loaded full-screen ad of the primary network. Its events are raised on the frame loop, at the
// start of a frame; after Destroy() none is raised and the handlers are dropped. Handlers may
// destroy the ad, or load and show others, from inside an event.
class FullScreenAd {
  public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd() = default;

    std::function<void(AdValue)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(AdError)> OnAdFullScreenContentFailed;

    // Loaded, not yet shown and not destroyed: an ad is shown at most once.
    [[nodiscard]] bool CanShowAd() const noexcept { return !shown_ && !destroyed_; }
    [[nodiscard]] bool isDestroyed() const noexcept { return destroyed_; }
    [[nodiscard]] const ResponseInfo& GetResponseInfo() const noexcept { return response_; }
    [[nodiscard]] const std::string& adUnitId() const noexcept { return adUnitId_; }
    void Destroy();

    // Made by the network when a load succeeds.
    FullScreenAd(std::weak_ptr<PrimaryNetworkCore> core, AdDisplayKind kind, std::string adUnitId,
                 ResponseInfo response, AdValue value);

  protected:
    void ShowDisplay(std::function<void(AdReward)> onRewardEarned);

  private:
    friend struct PrimaryNetworkCore;
    // Runs the handler chosen by `pick` at the start of the next frame, unless destroyed by then.
    template <class Pick>
    void Raise(Pick pick, float delaySeconds = 0.0f);
    std::weak_ptr<FullScreenAd> self_;
    std::weak_ptr<PrimaryNetworkCore> core_;
    AdDisplayKind kind_;
    std::string adUnitId_;
    ResponseInfo response_;
    AdValue value_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd final : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void Show() { ShowDisplay({}); }
};

class RewardedAd final : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    // onRewardEarned runs when the video has played to its end (never for a skipped one).
    void Show(std::function<void(AdReward)> onRewardEarned) {
        ShowDisplay(std::move(onRewardEarned));
    }
};

class AppOpenAd final : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void Show() { ShowDisplay({}); }
};

// A banner of the primary network: a strip at its position, displayed once an ad has loaded and
// while not hidden. Its events are raised like those of full-screen ads.
class BannerView {
  public:
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    ~BannerView();

    std::function<void()> OnBannerAdLoaded;
    std::function<void(AdError)> OnBannerAdLoadFailed;
    std::function<void(AdValue)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;

    // Each call is one ad request; the answer arrives after the load delay.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Removes the strip; no event is raised afterwards.
    void Destroy();

    [[nodiscard]] const std::string& adUnitId() const noexcept { return adUnitId_; }
    [[nodiscard]] AdSize size() const noexcept { return size_; }
    [[nodiscard]] AdPosition position() const noexcept { return position_; }
    [[nodiscard]] bool isLoaded() const noexcept { return loaded_; }
    [[nodiscard]] bool isHidden() const noexcept { return hidden_; }
    [[nodiscard]] bool isDestroyed() const noexcept { return destroyed_; }
    // On screen: loaded, not hidden, not destroyed.
    [[nodiscard]] bool isDisplayed() const noexcept { return loaded_ && !hidden_ && !destroyed_; }
    [[nodiscard]] const ResponseInfo& GetResponseInfo() const noexcept { return response_; }

  private:
    friend struct PrimaryNetworkCore;
    BannerView(std::weak_ptr<PrimaryNetworkCore> core, std::string adUnitId, AdSize size,
               AdPosition position);
    template <class Pick>
    void Raise(Pick pick);
    void RefreshStrip();

    std::weak_ptr<BannerView> self_;
    std::weak_ptr<PrimaryNetworkCore> core_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo response_;
    Ref<SceneObject> strip_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

// The simulated primary ad network: banners, interstitial, rewarded and app-open ads, answering
// after the simulation's delays and in its mode (see AdSimulation()). One per engine, made on
// first use; its answers arrive on the frame loop.
class PrimaryAdNetwork final : public EngineSystem {
  public:
    // The simulation's published test ad unit ids.
    static constexpr const char* kTestAppId = "sim-primary-app~test";
    static constexpr const char* kTestBannerId = "sim-primary/test-banner";
    static constexpr const char* kTestInterstitialId = "sim-primary/test-interstitial";
    static constexpr const char* kTestRewardedId = "sim-primary/test-rewarded";
    static constexpr const char* kTestAppOpenId = "sim-primary/test-app-open";

    explicit PrimaryAdNetwork(Engine& engine);
    ~PrimaryAdNetwork() override;
    [[nodiscard]] static PrimaryAdNetwork& Of(Engine& engine);

    void Initialize(std::function<void()> onComplete);
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          AdLoadCallback<InterstitialAd> callback);
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                      AdLoadCallback<RewardedAd> callback);
    void LoadAppOpen(const std::string& adUnitId, const AdRequest& request,
                     AdLoadCallback<AppOpenAd> callback);
    [[nodiscard]] std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                               AdSize size, AdPosition position);

    // Every request made, oldest first, as "<verb> <form> <ad unit id>" (for example
    // "load rewarded sim-primary/test-rewarded" or "show interstitial ...").
    [[nodiscard]] const std::vector<std::string>& journal() const noexcept;

  private:
    std::shared_ptr<PrimaryNetworkCore> core_;
};

}  // namespace platform::ads
