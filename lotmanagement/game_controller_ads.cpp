// GameController: double cash for a rewarded video, and the interstitial pause after parkings.
#include "lotmanagement/game_controller.h"
#include "lotmanagement/scene_toggles.h"
#include "platform/ads/simulated_ad_display.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "services/my_ads_manager.h"
#include "services/tarn_ads_manager.h"
#include "services/while_alive.h"

namespace lotmanagement {

namespace {

// Counted in real seconds, because AdPause has already set the time scale to zero when it waits
// this long.
constexpr float kBeforeInterstitial = 1.0f;
// Fill amount at which the double-cash bar's tween stops. It need not reach zero, since
// RestartOffer hides the bar at that moment.
constexpr float kTwoXEnd = 0.01f;
// How long the pause waits for an asked-for interstitial to appear before it gives up on it.
constexpr float kInterstitialGrace = 0.5f;

// False also when there is no ads manager, so showVideo may dereference the instance once this has
// returned true.
bool RewardedVideoAvailable() {
    const MyAdsManager* ads = MyAdsManager::Instance();
    return ads && ads->IsSecondaryRewardedAvailable();
}

// Null when the bar is unset or has no child; GiveReward then times the reward without a bar.
platform::UiImage* TwoXFiller(const platform::Ref<platform::SceneObject>& bar) {
    if (!bar || bar->childCount() == 0) {
        return nullptr;
    }
    return bar->child(0)->GetBehaviour<platform::UiImage>();
}

}  // namespace

// --- double cash ---

platform::Routine GameController::OfferDoubleCash() {
    co_await platform::WaitSeconds(timeToEnableTwoXObj);
    // Polls once a frame and ends at the first available video. Nothing here hides the button if
    // that video is lost later, which is why showVideo asks again.
    while (!RewardedVideoAvailable()) {
        SetShown(twoXButton, false);
        SetShown(twoXRewardBar, false);
        co_await platform::NextFrame();
    }
    SetShown(twoXButton, true);
}

void GameController::showVideo() {
    if (!RewardedVideoAvailable() || isTwoX != 1) {
        return;
    }
    // Set before the request, so a reward reported from inside the call itself is still accepted.
    rewardPending_ = true;
    MyAdsManager::Instance()->ShowRewardedVideo(WhileAlive(*this, [this] { GiveReward(); }));
}

void GameController::GiveReward() {
    // One video pays once: a second report of the same video, or one without a request, is
    // ignored.
    if (!rewardPending_) {
        return;
    }
    rewardPending_ = false;
    SetShown(twoXButton, false);
    SetShown(twoXRewardBar, true);
    isTwoX = 2;
    platform::UiImage* filler = TwoXFiller(twoXRewardBar);
    if (!filler) {
        // With no bar to animate, a plain timer of the same length ends the doubled period.
        Invoke("RestartOffer", twoXRewardedTime, [this] { RestartOffer(); });
        return;
    }
    // Drains linearly from 1 to 0.01: with 30 seconds, about 0.5 is left after 15. The tween's
    // completion is what ends the reward.
    filler->fillAmount = 1.0f;
    platform::Ref<platform::UiImage> fill(filler);
    platform::Tween::FillAmount([fill] { return fill ? fill->fillAmount : 0.0f; },
                                [fill](float value) {
                                    if (fill) {
                                        fill->fillAmount = value;
                                    }
                                },
                                kTwoXEnd, twoXRewardedTime)
        .SetEase(platform::Ease::Linear)
        .SetTarget(filler->lifeToken())
        .OnComplete(WhileAlive(*this, [this] { RestartOffer(); }));
}

void GameController::RestartOffer() {
    isTwoX = 1;
    SetShown(twoXRewardBar, false);
    // The old offer routine is stopped first, so two of them never switch the button at the same
    // time.
    StopRoutine(offer_);
    offer_ = StartRoutine(OfferDoubleCash());
}

// --- interstitial pacing ---

void GameController::showAds() {
    if (!isInternetAvailable || adPauseRunning_) {
        return;
    }
    ++showAdsCount;
    // The count may pass the threshold: with 5, if no video is available at the fifth parking but
    // one is at the sixth, the pause starts at the sixth.
    if (showAdsCount >= adsToShowAfterParkCount && RewardedVideoAvailable()) {
        StartRoutine(AdPause());
    }
}

platform::Routine GameController::AdPause() {
    adPauseRunning_ = true;
    showAdsCount = 0;
    SetShown(adLoadPanel, true);
    if (adfiller) {
        adfiller->fillAmount = 1.0f;
    }
    platform::Time::setTimeScale(0.0f);
    co_await platform::WaitRealSeconds(kBeforeInterstitial);
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        // Subscribed for this pause only; EndAdPause removes it through adClose_.
        adClose_ = ads->onInterstitialAdCloseEvent.Add(
            WhileAlive(*this, [this] { onInterstitialAdsClose(); }));
    }
    Tarn_AdsManager::ShowInterstitial();
    // The close event comes only from one network, and not at all when nothing could be shown:
    // the pause also ends when the interstitial has gone, or never appeared.
    const double askedAt = platform::Time::realtimeSinceStartup();
    bool appeared = false;
    // The close event can clear the flag between two frames, and the loop then ends without
    // closing again.
    while (adPauseRunning_) {
        const bool showing = platform::ads::SimulatedAdDisplay::Showing(engine()) != nullptr;
        appeared = appeared || showing;
        const bool waited = platform::Time::realtimeSinceStartup() - askedAt >= kInterstitialGrace;
        // Asked at 10.0 s, an ad that never shows ends the pause at about 10.5 s. One that shows
        // at 10.2 s holds it until the first frame without it, however long that takes.
        if ((appeared && !showing) || (!appeared && waited)) {
            onInterstitialAdsClose();
            break;
        }
        co_await platform::NextFrame();
    }
}

void GameController::onInterstitialAdsClose() {
    // The close event and the polling loop can both report the same ad; the second report finds
    // the flag down and does nothing.
    if (!adPauseRunning_) {
        return;
    }
    EndAdPause();
}

void GameController::EndAdPause() {
    adPauseRunning_ = false;
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        ads->onInterstitialAdCloseEvent.Remove(adClose_);
    }
    platform::Time::setTimeScale(1.0f);
    SetShown(adLoadPanel, false);
    if (adfiller) {
        adfiller->fillAmount = 1.0f;
    }
}

}  // namespace lotmanagement
