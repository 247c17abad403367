/*
 * Serves ad requests from two networks and keeps the next ad loading in the background. A request
 * tries the network named by adPriority and turns to the other when the first cannot serve.
 * Primary ads are objects held here: a load destroys the old one, stores the new one when its
 * callback arrives and attaches handlers that start the next load. Secondary ads are addressed by
 * placement id and report through listeners. Rewarded requests park their callback in one static
 * slot, which the handlers of either network pay from. SetAdIds must run before loads that should
 * use its ids.
 */
#include "services/my_ads_manager.h"

#include <utility>

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "services/while_alive.h"

using platform::LogError;
using platform::LogInfo;
namespace ads = platform::ads;

namespace {

// The amount is printed in micros without conversion: a value of 1500000 in USD gives "Banner view
// paid 1500000 USD.", which stands for 1.50 USD.
std::string PaidText(std::string_view what, const ads::AdValue& value) {
    return std::string(what) + " paid " + std::to_string(value.valueMicros) + " " +
           value.currencyCode + ".";
}

}  // namespace

// The ids in use start as the above-two-GB set. SetAdIds later replaces them according to adType
// and device memory, so these values hold only until then or until the scene overrides them.
MyAdsManager::MyAdsManager()
    : appID(ad_defaults::kAppId),
      twoGbAdmobBannerId(ad_defaults::kTwoGbBannerId),
      aboveTwoGbadmobBannerId(ad_defaults::kAboveTwoGbBannerId),
      twoGbadmobInterstitalId(ad_defaults::kTwoGbInterstitialId),
      aboveTwoGbadmobInterstitalId(ad_defaults::kAboveTwoGbInterstitialId),
      admobBannerId(ad_defaults::kAboveTwoGbBannerId),
      admobRectBannerId(ad_defaults::kRectBannerId),
      admobInterstitalId(ad_defaults::kAboveTwoGbInterstitialId),
      admobRewardedId(ad_defaults::kRewardedId),
      admobAppOpenId(ad_defaults::kAppOpenId),
      secondaryId(ad_defaults::kSecondaryGameId),
      secondaryInterstitalId(ad_defaults::kSecondaryInterstitialId),
      secondaryRewardedId(ad_defaults::kSecondaryRewardedId) {}

MyAdsManager::~MyAdsManager() {
    // Only the registered manager clears the pointer. A duplicate being destroyed must leave the
    // surviving one registered.
    if (instance == this) {
        instance = nullptr;
    }
}

MyAdsManager* MyAdsManager::Instance() {
    if (instance) {
        return instance;
    }
    // With nothing registered, the search needs a running engine. Callers must handle null, both
    // without an engine and without a manager in it.
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (!engine) {
        return nullptr;
    }
    if (MyAdsManager* found = engine->FindBehaviour<MyAdsManager>()) {
        instance = found;
        engine->DontDestroyOnLoad(found->gameObject());
    }
    return instance;
}

// --- lifecycle ---

void MyAdsManager::OnCreate() {
    // If Instance() found this object before its OnCreate ran, it is already registered and
    // persistent, and neither branch applies.
    if (!instance) {
        instance = this;
        engine().DontDestroyOnLoad(gameObject());
    } else if (instance != this) {
        engine().Destroy(gameObject());
    }
    InitializeAdNetworks();
}

void MyAdsManager::OnStart() {
    // The first loads follow two seconds after start. They are timed, not triggered by the
    // networks' initialization callbacks.
    Invoke("LoadAllAds", 2.0f, [this] { LoadAllAds(); });
}

void MyAdsManager::OnDestroy() {
    // A duplicate skips this whole block, so its removal does not clear the registration. The
    // registered manager destroys its views and ads explicitly as well as dropping its references.
    if (instance == this) {
        instance = nullptr;
        DestroyBanner();
        DestroyRectBanner();
        DestroyAdmobInterstitialAd();
        DestroyAdmobRewardedAd();
        if (_appOpenAd) {
            _appOpenAd->Destroy();
            _appOpenAd.reset();
        }
    }
}

ads::PrimaryAdNetwork& MyAdsManager::Primary() const {
    return ads::PrimaryAdNetwork::Of(engine());
}

ads::SecondaryAdNetwork& MyAdsManager::Secondary() const {
    return ads::SecondaryAdNetwork::Of(engine());
}

void MyAdsManager::InitializeAdNetworks() {
    Primary().Initialize(WhileAlive(*this, [] { LogInfo("Initialized"); }));
    ads::SecondaryInitializationListener listener;
    // These listeners do nothing and capture nothing, so they need no tie to the manager's
    // lifetime.
    listener.onInitializationComplete = [] {};
    listener.onInitializationFailed = [](const std::string&) {};
    // The secondary network learns about test mode here, through this flag; SetAdIds changes only
    // primary ids.
    Secondary().Initialize(secondaryId, adType == AdType::TestAds, std::move(listener));
}

void MyAdsManager::LoadAllAds() {
    // Must come first: the loads below read the id members at the moment they are called.
    SetAdIds();
    LoadAdmobInterstitialAd();
    LoadAdmobRewardedAd();
}

void MyAdsManager::SetAdIds() {
    switch (adType) {
        case AdType::LiveAds:
            // The limit is strict: a device reporting 2048 MB takes the two-GB ids, one reporting
            // 3072 MB the others. Only the interstitial and banner ids depend on memory; the
            // remaining ids keep their configured values.
            if (platform::Device().systemMemoryMb > 2048) {
                admobInterstitalId = aboveTwoGbadmobInterstitalId;
                admobBannerId = aboveTwoGbadmobBannerId;
            } else {
                admobInterstitalId = twoGbadmobInterstitalId;
                admobBannerId = twoGbAdmobBannerId;
            }
            // This switches the platform's shared log, so it affects more than this class's
            // messages.
            platform::Log::SetEnabled(false);
            break;
        case AdType::TestAds:
            appID = ads::PrimaryAdNetwork::kTestAppId;
            admobInterstitalId = ads::PrimaryAdNetwork::kTestInterstitialId;
            admobBannerId = ads::PrimaryAdNetwork::kTestBannerId;
            // The rectangle uses the same test id as the ordinary banner; its size is given
            // separately when the view is created.
            admobRectBannerId = ads::PrimaryAdNetwork::kTestBannerId;
            admobRewardedId = ads::PrimaryAdNetwork::kTestRewardedId;
            admobAppOpenId = ads::PrimaryAdNetwork::kTestAppOpenId;
            platform::Log::SetEnabled(true);
            break;
    }
}

// --- requests from the games ---

void MyAdsManager::ShowRewardedVideo(std::function<void()> rewardedFuction) {
    LogInfo(AdPriorityName(adPriority));
    // A callback left over from an earlier request is dropped here and will not be paid by this
    // video.
    onRewardedVideoCompleteEvent = nullptr;
    onRewardedVideoCompleteEvent = std::move(rewardedFuction);
    // Primary readiness is checked before the show call, because ShowAdmobRewardedAd would answer
    // a missing ad with a reload instead of the other network.
    if (adPriority == AdPriority::Admob) {
        if (_rewardedAd && _rewardedAd->CanShowAd()) {
            ShowAdmobRewardedAd();
        } else {
            ShowSecondaryRewardedVideo();
            // The fallback serves this request, while the reload prepares the primary ad for a
            // later one.
            LoadAdmobRewardedAd();
            LogError("Rewarded ad is not ready yet.");
        }
    } else {
        if (IsSecondaryRewardedAvailable()) {
            ShowSecondaryRewardedVideo();
        } else {
            ShowAdmobRewardedAd();
            LoadSecondaryRewarded();
        }
    }
}

void MyAdsManager::ShowInterstitialAds() {
    if (adPriority == AdPriority::Secondary) {
        // The logged digits name the branch: 1 is primary first and 2 is secondary first; .1 shows
        // the preferred network and .2 the fallback. "1.2" thus means the primary was preferred
        // but had no ad to show.
        LogInfo("2");
        if (IsSecondaryInterstitialAvailable()) {
            LogInfo("2.1");
            ShowSecondaryInterstitial();
        } else {
            LogInfo("2.2");
            ShowAdmobInterstitialAd();
            LoadSecondaryInterstitial();
        }
    } else {
        LogInfo("1");
        if (_interstitialAd && _interstitialAd->CanShowAd()) {
            LogInfo("1.1");
            ShowAdmobInterstitialAd();
        } else {
            LogInfo("1.2");
            ShowSecondaryInterstitial();
            // Replaces a missing or unshowable ad for a later request; its arrival does not show
            // it.
            LoadAdmobInterstitialAd();
        }
    }
}

void MyAdsManager::ChangePriority() {
    // Affects later requests only. Ads already loaded stay held, so switching back can still use
    // them.
    adPriority = adPriority == AdPriority::Admob ? AdPriority::Secondary : AdPriority::Admob;
}

void MyAdsManager::PayPendingReward() {
    // Moved out first: the callback may itself request the next rewarded video.
    std::function<void()> reward = std::move(onRewardedVideoCompleteEvent);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. That makes
    // payment happen once: when a paid event is followed by a close event, the second call finds
    // nothing to run.
    onRewardedVideoCompleteEvent = nullptr;
    if (reward) {
        reward();
    }
}

// --- primary interstitial ---

void MyAdsManager::LoadAdmobInterstitialAd() {
    // The old ad goes before the request is sent, so until the callback stores a new one there is
    // no primary interstitial and requests use the fallback.
    if (_interstitialAd) {
        DestroyAdmobInterstitialAd();
    }
    LogInfo("Loading interstitial ad.");
    Primary().LoadInterstitial(
        admobInterstitalId, ads::AdRequest{},
        WhileAlive(*this, [this](std::shared_ptr<ads::InterstitialAd> ad,
                                 std::optional<ads::AdError> error) {
            // A failed load leaves the slot empty and starts no retry. The next show request that
            // finds it empty triggers a new load.
            if (error) {
                LogError("Interstitial ad failed to load an ad with error : " + error->message);
                return;
            }
            if (!ad) {
                LogError(
                    "Unexpected error: Interstitial load event fired with null ad and null error.");
                return;
            }
            LogInfo("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
            // Stored before the handlers are attached; both happen in this callback, ahead of any
            // Show through the member.
            _interstitialAd = ad;
            RegisterEventHandlers(*ad);
        }));
}

void MyAdsManager::ShowAdmobInterstitialAd() {
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        LogInfo("Showing interstitial ad.");
        _interstitialAd->Show();
    } else {
        // The new ad is only stored when it arrives. The caller has to ask again to see it.
        LoadAdmobInterstitialAd();
        LogError("Interstitial ad is not ready yet.");
    }
}

void MyAdsManager::DestroyAdmobInterstitialAd() {
    if (_interstitialAd) {
        LogInfo("Destroying interstitial ad.");
        // Destroy comes before reset, because reset only drops this manager's reference and other
        // holders may remain.
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
}

void MyAdsManager::RegisterEventHandlers(ads::InterstitialAd& ad) {
    ad.OnAdPaid = WhileAlive(*this, [this](ads::AdValue value) {
        LogInfo(PaidText("Interstitial ad", value));
        LoadAdmobInterstitialAd();
    });
    ad.OnAdImpressionRecorded =
        WhileAlive(*this, [] { LogInfo("Interstitial ad recorded an impression."); });
    ad.OnAdClicked = WhileAlive(*this, [] { LogInfo("Interstitial ad was clicked."); });
    ad.OnAdFullScreenContentOpened =
        WhileAlive(*this, [] { LogInfo("Interstitial ad full screen content opened."); });
    // Closing starts the next load, so a later request can find an ad ready.
    ad.OnAdFullScreenContentClosed = WhileAlive(*this, [this] {
        LogInfo("Interstitial ad full screen content closed.");
        LoadAdmobInterstitialAd();
    });
    // An ad that could not open is replaced too, so later requests do not depend on it.
    ad.OnAdFullScreenContentFailed = WhileAlive(*this, [this](ads::AdError error) {
        LogError("Interstitial ad failed to open full screen content with error : " +
                 error.message);
        LoadAdmobInterstitialAd();
    });
}

// --- primary rewarded ---

void MyAdsManager::LoadAdmobRewardedAd() {
    // As with interstitials, one rewarded ad is held at a time, and the slot is empty while its
    // successor loads.
    if (_rewardedAd) {
        DestroyAdmobRewardedAd();
    }
    LogInfo("Loading rewarded ad.");
    Primary().LoadRewarded(
        admobRewardedId, ads::AdRequest{},
        WhileAlive(
            *this, [this](std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::AdError> error) {
                // The pending callback is left alone on a failed load; only loading stops here.
                if (error) {
                    LogError("Rewarded ad failed to load an ad with error : " + error->message);
                    return;
                }
                if (!ad) {
                    LogError(
                        "Unexpected error: Rewarded load event fired with null ad and null error.");
                    return;
                }
                LogInfo("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
                _rewardedAd = ad;
                RegisterEventHandlers(*ad);
            }));
}

void MyAdsManager::ShowAdmobRewardedAd() {
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        LogInfo("Showing rewarded ad.");
        // The granted reward is only logged. The game's callback is paid by the paid and closed
        // handlers attached when the ad was loaded.
        _rewardedAd->Show(WhileAlive(*this, [](ads::AdReward reward) {
            LogInfo("Rewarded ad granted a reward: " + std::to_string(reward.amount) + " " +
                    reward.type);
        }));
    } else {
        LoadAdmobRewardedAd();
        LogError("Rewarded ad is not ready yet.");
    }
}

void MyAdsManager::DestroyAdmobRewardedAd() {
    if (_rewardedAd) {
        LogInfo("Destroying rewarded ad.");
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
}

void MyAdsManager::RegisterEventHandlers(ads::RewardedAd& ad) {
    ad.OnAdPaid = WhileAlive(*this, [this](ads::AdValue value) {
        LogInfo(PaidText("Rewarded ad", value));
        // Paid before the reload, so the reward does not depend on how the next load goes.
        PayPendingReward();
        LoadAdmobRewardedAd();
    });
    ad.OnAdImpressionRecorded =
        WhileAlive(*this, [] { LogInfo("Rewarded ad recorded an impression."); });
    ad.OnAdClicked = WhileAlive(*this, [] { LogInfo("Rewarded ad was clicked."); });
    ad.OnAdFullScreenContentOpened =
        WhileAlive(*this, [] { LogInfo("Rewarded ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed = WhileAlive(*this, [this] {
        // Covers a video that closes without a paid event. If that event came first, the slot is
        // already empty and this does nothing, unless the callback itself queued a new request.
        PayPendingReward();
        LogInfo("Rewarded ad full screen content closed.");
        LoadAdmobRewardedAd();
    });
    // Nothing is paid on failure. The callback stays in its slot until a new request replaces it
    // or a later event pays it.
    ad.OnAdFullScreenContentFailed = WhileAlive(*this, [this](ads::AdError error) {
        LogError("Rewarded ad failed to open full screen content with error : " + error.message);
        LoadAdmobRewardedAd();
    });
}

// --- primary app-open ---

void MyAdsManager::LoadAppOpenAd() {
    // Also removes an expired ad, since ShowAppOpenAd comes here whenever the held one is not
    // available.
    if (_appOpenAd) {
        LogInfo("Destroying app open ad.");
        _appOpenAd->Destroy();
        _appOpenAd.reset();
    }
    LogInfo("Loading app open ad.");
    Primary().LoadAppOpen(
        admobAppOpenId, ads::AdRequest{},
        WhileAlive(
            *this, [this](std::shared_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError> error) {
                // Both failure cases share one message; "none" stands for a null ad that came
                // without an error.
                if (error || !ad) {
                    LogError("App open ad failed to load an ad with error : " +
                             (error ? error->message : std::string("none")));
                    return;
                }
                LogInfo("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
                _appOpenAd = ad;
                // The lifetime counts from arrival, not from the request. With TIMEOUT at 14400 s,
                // an ad arriving at 100 s expires at 14500 s.
                _expireTime = platform::Time::realtimeSinceStartup() + TIMEOUT;
                RegisterEventHandlers(*ad);
            }));
}

bool MyAdsManager::IsAppOpenAdAvailable() const {
    // The pointer is tested first, so CanShowAd is not called on an empty slot. The time limit is
    // exclusive: an ad expiring at 14500 s is no longer available at exactly that second.
    return _appOpenAd && _appOpenAd->CanShowAd() &&
           platform::Time::realtimeSinceStartup() < _expireTime;
}

void MyAdsManager::ShowAppOpenAd() {
    if (IsAppOpenAdAvailable()) {
        LogInfo("Showing app open ad.");
        _appOpenAd->Show();
    } else {
        LoadAppOpenAd();
        LogError("App open ad is not ready yet.");
    }
}

void MyAdsManager::RegisterEventHandlers(ads::AppOpenAd& ad) {
    // Payment is only logged here, unlike for interstitial and rewarded ads; the next load waits
    // for the ad to close or fail.
    ad.OnAdPaid =
        WhileAlive(*this, [](ads::AdValue value) { LogInfo(PaidText("App open ad", value)); });
    ad.OnAdFullScreenContentClosed = WhileAlive(*this, [this] {
        LogInfo("App open ad full screen content closed.");
        LoadAppOpenAd();
    });
    ad.OnAdFullScreenContentFailed = WhileAlive(*this, [this](ads::AdError error) {
        LogError("App open ad failed to open full screen content with error : " + error.message);
        LoadAppOpenAd();
    });
}

// --- banners ---

void MyAdsManager::ShowBanner() {
    // The first call creates the view and requests an ad. Later calls only show the existing view,
    // without a new request.
    if (!_bannerView) {
        LoadBanner();
    } else {
        LogInfo("Showing banner view.");
        _bannerView->Show();
    }
}

void MyAdsManager::HideBanner() {
    if (_bannerView) {
        LogInfo("Hiding banner view.");
        // The view is kept, so ShowBanner can bring it back. DestroyBanner is what gives it up.
        _bannerView->Hide();
    }
}

void MyAdsManager::CreateBannerView() {
    LogInfo("Creating banner view.");
    if (_bannerView) {
        DestroyBanner();
    }
    // The id and position are read at creation. Changing them later has no effect on this view
    // until it is destroyed and created again.
    _bannerView = Primary().CreateBannerView(admobBannerId, ads::AdSize::Banner(), bannerPosition);
    // Attached before LoadBanner requests an ad, so the result of the first load is already heard.
    ListenToAdEvents(*_bannerView);
    LogInfo("Banner view created.");
}

void MyAdsManager::LoadBanner() {
    // An existing view is reused, and calling this again requests another ad for it.
    if (!_bannerView) {
        CreateBannerView();
    }
    LogInfo("Loading banner ad.");
    _bannerView->LoadAd(ads::AdRequest{});
}

void MyAdsManager::DestroyBanner() {
    if (_bannerView) {
        LogInfo("Destroying banner view.");
        _bannerView->Destroy();
        _bannerView.reset();
    }
}

void MyAdsManager::ShowRectBanner(ads::AdPosition _adPosition) {
    if (!_rectBannerView) {
        // The position counts only when a view is created. While one exists it stays where it is,
        // whatever position is passed, until DestroyRectBanner.
        LoadRectBanner(_adPosition);
    } else {
        LogInfo("Showing rect banner view.");
        _rectBannerView->Show();
    }
}

void MyAdsManager::HideRectBanner() {
    if (_rectBannerView) {
        LogInfo("Hiding rect banner view.");
        _rectBannerView->Hide();
    }
}

void MyAdsManager::CreateRectBannerView(ads::AdPosition position) {
    LogInfo("Creating rect banner view.");
    if (_rectBannerView) {
        DestroyRectBanner();
    }
    // Built through the same call as the ordinary banner but held in its own member, so the two
    // views can exist and be hidden independently.
    _rectBannerView =
        Primary().CreateBannerView(admobRectBannerId, ads::AdSize::MediumRectangle(), position);
    ListenToAdEventsRectBanner(*_rectBannerView);
    LogInfo("rect Banner view created.");
}

void MyAdsManager::LoadRectBanner(ads::AdPosition position) {
    if (!_rectBannerView) {
        CreateRectBannerView(position);
    }
    LogInfo("Loading rect banner ad.");
    // CreateRectBannerView has filled the member if it was empty, so the view is set here.
    _rectBannerView->LoadAd(ads::AdRequest{});
}

void MyAdsManager::DestroyRectBanner() {
    if (_rectBannerView) {
        LogInfo("Destroying rect banner view.");
        _rectBannerView->Destroy();
        _rectBannerView.reset();
    }
}

void MyAdsManager::ListenToAdEvents(ads::BannerView& banner) {
    // `banner` is captured weakly through the manager: the handlers read the live view.
    banner.OnBannerAdLoaded = WhileAlive(*this, [this] {
        // The view may have been destroyed between the request and this event, so the member is
        // tested before use.
        if (_bannerView) {
            LogInfo("Banner view loaded an ad with response : " +
                    _bannerView->GetResponseInfo().ToString());
        }
    });
    banner.OnBannerAdLoadFailed = WhileAlive(*this, [](ads::AdError error) {
        LogError("Banner view failed to load an ad with error : " + error.message);
    });
    banner.OnAdPaid =
        WhileAlive(*this, [](ads::AdValue value) { LogInfo(PaidText("Banner view", value)); });
    banner.OnAdImpressionRecorded =
        WhileAlive(*this, [] { LogInfo("Banner view recorded an impression."); });
    banner.OnAdClicked = WhileAlive(*this, [] { LogInfo("Banner view was clicked."); });
    banner.OnAdFullScreenContentOpened =
        WhileAlive(*this, [] { LogInfo("Banner view full screen content opened."); });
    banner.OnAdFullScreenContentClosed =
        WhileAlive(*this, [] { LogInfo("Banner view full screen content closed."); });
}

void MyAdsManager::ListenToAdEventsRectBanner(ads::BannerView& banner) {
    // The shared handlers go on first and the loaded one is then replaced. In the reverse order
    // the shared handler would win and report the ordinary banner's response. The other events log
    // the same "Banner view" text for both views.
    ListenToAdEvents(banner);
    banner.OnBannerAdLoaded = WhileAlive(*this, [this] {
        if (_rectBannerView) {
            LogInfo("Banner view loaded an ad with response : " +
                    _rectBannerView->GetResponseInfo().ToString());
        }
    });
}

// --- secondary placements ---

bool MyAdsManager::IsSecondaryRewardedAvailable() const {
    return IsSecondaryRewardedAdReady(secondaryRewardedId);
}

bool MyAdsManager::IsSecondaryInterstitialAvailable() const {
    return IsSecondaryInterstitialAdReady(secondaryInterstitalId);
}

bool MyAdsManager::IsSecondaryInterstitialAdReady(const std::string& id) const {
    // The empty test comes first because an unset placement would otherwise equal itself and count
    // as ready.
    return !id.empty() && id == secondaryInterstitalId;
}

bool MyAdsManager::IsSecondaryRewardedAdReady(const std::string& id) const {
    return !id.empty() && id == secondaryRewardedId;
}

// Builds a fresh listener for each load. Both placements use the same handlers, and the id passed
// to them tells which one is meant.
ads::SecondaryLoadListener MyAdsManager::LoadListener() {
    ads::SecondaryLoadListener listener;
    listener.onAdLoaded =
        WhileAlive(*this, [this](const std::string& id) { OnSecondaryAdLoaded(id); });
    listener.onAdFailedToLoad = WhileAlive(
        *this, [this](const std::string& id, ads::SecondaryLoadError error,
                      const std::string& message) { OnSecondaryFailedToLoad(id, error, message); });
    return listener;
}

ads::SecondaryShowListener MyAdsManager::ShowListener() {
    ads::SecondaryShowListener listener;
    listener.onShowFailure = WhileAlive(
        *this, [this](const std::string& id, ads::SecondaryShowError error,
                      const std::string& message) { OnSecondaryShowFailure(id, error, message); });
    // Start and click need no reaction, so they get empty handlers instead of being left unset.
    listener.onShowStart = [](const std::string&) {};
    listener.onShowClick = [](const std::string&) {};
    listener.onShowComplete =
        WhileAlive(*this, [this](const std::string& id, ads::SecondaryShowCompletionState state) {
            OnSecondaryShowComplete(id, state);
        });
    return listener;
}

void MyAdsManager::LoadSecondaryInterstitial() {
    Secondary().Load(secondaryInterstitalId, LoadListener());
}

void MyAdsManager::LoadSecondaryRewarded() {
    Secondary().Load(secondaryRewardedId, LoadListener());
}

void MyAdsManager::ShowSecondaryInterstitial() {
    // With a placement id set, the show request goes straight to the network, and a refusal comes
    // back through OnSecondaryShowFailure. Without one, only a load is requested.
    if (IsSecondaryInterstitialAvailable()) {
        Secondary().Show(secondaryInterstitalId, ShowListener());
    } else {
        LoadSecondaryInterstitial();
    }
}

void MyAdsManager::ShowSecondaryRewardedVideo() {
    if (IsSecondaryRewardedAvailable()) {
        Secondary().Show(secondaryRewardedId, ShowListener());
    } else {
        LoadSecondaryRewarded();
    }
}

void MyAdsManager::OnSecondaryAdLoaded(const std::string&) {
    LogInfo("Ad Loaded: " + secondaryRewardedId);
}

void MyAdsManager::OnSecondaryFailedToLoad(const std::string& placementId,
                                           ads::SecondaryLoadError error,
                                           const std::string& message) {
    // Logged only, with no retry from here, so a lasting failure cannot turn into a loop of loads.
    LogInfo("Error loading Ad Unit " + placementId + ": " + std::string(ads::ToString(error)) +
            " - " + message);
}

void MyAdsManager::OnSecondaryShowFailure(const std::string& placementId,
                                          ads::SecondaryShowError error,
                                          const std::string& message) {
    LogInfo("Error showing Ad Unit " + placementId + ": " + std::string(ads::ToString(error)) +
            " - " + message);
    // Both placements are reloaded, whichever one failed. The pending reward is neither paid nor
    // cleared.
    LoadSecondaryInterstitial();
    LoadSecondaryRewarded();
}

void MyAdsManager::OnSecondaryShowComplete(const std::string& placementId,
                                           ads::SecondaryShowCompletionState state) {
    // Any other end state, such as a skipped video, pays nothing, raises no event and starts no
    // reload here.
    const bool completed = state == ads::SecondaryShowCompletionState::Completed;
    if (placementId == secondaryRewardedId && completed) {
        LogInfo("Secondary rewarded ad completed.");
        // Not cleared: the next rewarded request replaces it. Copied, as it may replace itself.
        if (std::function<void()> reward = onRewardedVideoCompleteEvent) {
            reward();
        }
        // Requested after the reward has run, so whatever the callback does comes before this
        // load.
        LoadSecondaryRewarded();
    }
    if (placementId == secondaryInterstitalId && completed) {
        LogInfo("Secondary interstitial ad completed.");
        // Listeners run before the reload, from a copy of the list, so one may remove itself while
        // being called.
        onInterstitialAdCloseEvent.Raise();
        LoadSecondaryInterstitial();
    }
}
