/*
 * Drives two simulated ad networks through loading, showing and dismissing, and checks which
 * callbacks arrive and in what order. Loads and shows are requests: the tests advance the engine
 * with Seconds or Frames before they look at the outcome. A rewarded ad's callbacks all write into
 * one list on the fixture, so a single comparison covers both what happened and its order. The
 * simulation settings are global to the process, so the fixture resets them around each test and
 * leaves dismissing to the test unless it asks otherwise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_display_widgets.h"
#include "platform/ads/ad_simulation.h"
#include "platform/ads/primary_ad_network.h"
#include "platform/ads/secondary_ad_network.h"
#include "platform/ads/simulated_ad_display.h"
#include "platform/input/input_system.h"
#include "platform/scene/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

namespace platform::ads {
namespace {

// The networks as the app sees them, with a player who uses the controls by hand.
class AdNetworksTest : public testing::EngineTest {
  protected:
    // The settings are reached without the engine, so a new engine does not clear them. Resetting
    // on both sides keeps a changed mode from leaking into or out of a test. With autoDismiss off,
    // a display stays up until the test closes or skips it.
    AdNetworksTest() {
        ResetAdSimulation();
        AdSimulation().autoDismiss = false;
    }
    ~AdNetworksTest() override { ResetAdSimulation(); }

    PrimaryAdNetwork& primary() { return PrimaryAdNetwork::Of(engine); }
    SecondaryAdNetwork& secondary() { return SecondaryAdNetwork::Of(engine); }
    // Null when no full-screen ad is up. Tests ask again after each step instead of keeping the
    // pointer, because the answer turns null once an ad has closed.
    SimulatedAdDisplay* showing() { return SimulatedAdDisplay::Showing(engine); }

    // Loads a rewarded ad and records its events (and the reward) in `events`.
    std::shared_ptr<RewardedAd> LoadedRewarded() {
        // The callback below writes to this local by reference, so the answer has to arrive before
        // this method returns.
        std::shared_ptr<RewardedAd> loaded;
        primary().LoadRewarded("unit", AdRequest{},
                               [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
                                   loaded = std::move(ad);
                               });
        // The margin carries the clock past the configured delay, so the load is answered here
        // while `loaded` is still alive.
        Seconds(AdSimulation().loadDelaySeconds + 0.05);
        // A failed load leaves null, which is returned as it is. On success the handlers go on
        // before the caller can call Show, so the opening event is recorded too.
        if (loaded) {
            loaded->OnAdFullScreenContentOpened = [this] { events.push_back("opened"); };
            loaded->OnAdImpressionRecorded = [this] { events.push_back("impression"); };
            loaded->OnAdPaid = [this](AdValue) { events.push_back("paid"); };
            loaded->OnAdFullScreenContentClosed = [this] { events.push_back("closed"); };
            loaded->OnAdFullScreenContentFailed = [this](AdError e) {
                events.push_back("failed: " + e.message);
            };
        }
        return loaded;
    }
    // The reward goes into the same list as the ad's events, so its place between "paid" and
    // "closed" can be checked.
    std::function<void(AdReward)> RecordReward() {
        return [this](AdReward reward) { events.push_back("reward " + reward.type); };
    }

    // Shared by every ad a test loads, and entries do not say which ad raised them. A test that
    // runs several rounds has to clear it in between.
    std::vector<std::string> events;
};

TEST_F(AdNetworksTest, LoadsAnswerAfterTheDelayOrFail) {
    struct Case {
        const char* name;
        AdSimulationMode mode;
        std::string adUnitId;
        bool loaded;
        std::string error;
    };
    // The last row keeps the Fill mode, so its failure can come from the empty id alone and not
    // from the simulated lack of ads.
    const Case cases[] = {
        {"fill", AdSimulationMode::Fill, "unit", true, ""},
        {"no fill", AdSimulationMode::NoFill, "unit", false, "No fill."},
        {"no ad unit id", AdSimulationMode::Fill, "", false,
         "Invalid request: the ad unit id is empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdSimulation().mode = c.mode;
        bool answered = false;
        std::shared_ptr<InterstitialAd> ad;
        std::optional<AdError> error;
        primary().LoadInterstitial(
            c.adUnitId, AdRequest{},
            [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
                answered = true;
                ad = std::move(a);
                error = std::move(e);
            });
        EXPECT_FALSE(answered);  // never inside the request
        Seconds(0.55);
        ASSERT_TRUE(answered);
        EXPECT_EQ(ad != nullptr, c.loaded);
        // A missing error is compared as an empty string, so the "fill" row also checks that no
        // error came along with the ad.
        EXPECT_EQ(error ? error->message : "", c.error);
        if (ad) {
            EXPECT_TRUE(ad->CanShowAd());
            EXPECT_FALSE(ad->GetResponseInfo().responseId.empty());
        }
    }
}

TEST_F(AdNetworksTest, RewardedVideoPlaysOnRealTimeThenOffersClose) {
    auto ad = LoadedRewarded();
    ASSERT_TRUE(ad);
    // Scaled time now stands still. The countdown below can move on only if the display runs on
    // unscaled time, as it must when a game pauses itself for an ad.
    Time::setTimeScale(0.0f);
    ad->Show(RecordReward());
    EXPECT_FALSE(ad->CanShowAd());
    Frames(2);
    ASSERT_NE(showing(), nullptr);
    EXPECT_EQ(showing()->kind(), AdDisplayKind::Rewarded);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression"}));
    EXPECT_EQ(showing()->secondsLeft(), 5);
    EXPECT_FALSE(showing()->canSkip());
    EXPECT_FALSE(showing()->canClose());

    // About 2.1 s into the 5 s video skipping is offered but closing is not. Three more seconds
    // bring it to about 5.1 s, past the end, where the two swap.
    Seconds(2.1);
    EXPECT_TRUE(showing()->canSkip());
    EXPECT_EQ(events.back(), "paid");  // a second after opening
    Seconds(3.0);
    EXPECT_TRUE(showing()->canClose());
    EXPECT_FALSE(showing()->canSkip());
    showing()->Close();
    Frames(2);
    EXPECT_EQ(showing(), nullptr);
    EXPECT_EQ(events,
              (std::vector<std::string>{"opened", "impression", "paid", "reward coins", "closed"}));
}

TEST_F(AdNetworksTest, SkippedRewardedVideoEarnsNothing) {
    auto ad = LoadedRewarded();
    ad->Show(RecordReward());
    // 2.5 s falls after skipping becomes possible and before the 5 s video ends, so the reward has
    // not been earned yet.
    Seconds(2.5);
    showing()->Skip();
    // Waits beyond the point where the video would have ended, so a reward that still came late
    // would show up in the list.
    Seconds(5);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid", "closed"}));
}

TEST_F(AdNetworksTest, DestroyedAdRaisesNothingMore) {
    auto ad = LoadedRewarded();
    // Replaces the recording handler that LoadedRewarded installed, so it has to add "opened"
    // itself.
    ad->OnAdFullScreenContentOpened = [&] {
        events.push_back("opened");
        ad->Destroy();  // from inside its own event
    };
    ad->Show(RecordReward());
    Seconds(6);
    // The display is still up although its ad was destroyed. Running it to the end and closing it
    // gives the impression, payment, reward and close each a chance to be raised, and none may be
    // recorded.
    showing()->Close();
    Frames(2);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
}

TEST_F(AdNetworksTest, ShowsThatCannotOpenReportAFailure) {
    auto first = LoadedRewarded();
    auto second = LoadedRewarded();
    first->Show(RecordReward());
    second->Show(RecordReward());  // one full-screen ad at a time
    first->Show(RecordReward());   // an ad shows once
    Frames(2);
    // Counts messages instead of comparing the whole list, because events of the first ad, which
    // does open, are mixed in with the two failures.
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         "failed: Another full screen ad is already showing."),
              1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "failed: The ad has already been shown."),
              1);

    Seconds(2.1);
    showing()->Dismiss();  // skips: closing is not offered yet
    AdSimulation().mode = AdSimulationMode::Fail;
    // The Fail mode still lets the ad load and refuses it on Show. The wait inside LoadedRewarded
    // also gives the dismissed display time to go, so the last message is the simulated failure
    // and not the one about another ad showing.
    auto third = LoadedRewarded();
    third->Show(RecordReward());
    Frames(2);
    EXPECT_EQ(events.back(), "failed: Simulated failure to open the full screen ad.");
    EXPECT_EQ(showing(), nullptr);
}

TEST_F(AdNetworksTest, AutoDismissingPlayerClosesOrSkips) {
    AdSimulation().autoDismiss = true;
    for (const AdSimulationMode mode : {AdSimulationMode::Fill, AdSimulationMode::Skip}) {
        SCOPED_TRACE(AdSimulationModeName(mode));
        AdSimulation().mode = mode;
        // Both modes write into the same list, so without this the reward from Fill would still be
        // counted under Skip.
        events.clear();
        auto ad = LoadedRewarded();
        ad->Show(RecordReward());
        // Six seconds cover the whole 5 s video, so the simulated player has ended the ad in
        // either mode. Only the mode that watches to the end earns the coins.
        Seconds(6);
        EXPECT_EQ(showing(), nullptr);
        const bool rewarded = std::count(events.begin(), events.end(), "reward coins") == 1;
        EXPECT_EQ(rewarded, mode == AdSimulationMode::Fill);
    }
}

TEST_F(AdNetworksTest, BannerStripShowsAtItsPositionWhileLoadedAndNotHidden) {
    auto banner = primary().CreateBannerView("banner", AdSize::Banner(), AdPosition::TopRight);
    std::vector<std::string> seen;
    banner->OnBannerAdLoaded = [&] { seen.push_back("loaded"); };
    banner->OnAdPaid = [&](AdValue) { seen.push_back("paid"); };
    // Hidden before it is loaded: the load still completes, but no strip object is made for it.
    banner->Hide();
    banner->LoadAd(AdRequest{});
    Seconds(0.6);
    EXPECT_TRUE(banner->isLoaded());
    EXPECT_FALSE(banner->isDisplayed());
    EXPECT_EQ(engine.Find("Simulated Banner"), nullptr);

    // The strip is looked up with no frame in between, so Show has to put an already loaded banner
    // up at once.
    banner->Show();
    SceneObject* strip = engine.Find("Simulated Banner");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(engine.IsPersistent(strip));
    const auto* rect = strip->FindInChildren("Banner")->GetBehaviour<RectTransform>();
    // Anchor (1, 1) is the top right corner, matching the position the banner was created with.
    EXPECT_EQ(rect->anchorMin, (glm::vec2{1.0f, 1.0f}));
    EXPECT_EQ(rect->sizeDelta, (glm::vec2{320.0f, 50.0f}));
    // Hiding switches the existing strip off, whereas Destroy below removes it from the scene.
    banner->Hide();
    EXPECT_FALSE(strip->activeSelf());

    banner->Destroy();
    Frames(1);
    EXPECT_EQ(engine.Find("Simulated Banner", true), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "paid"}));
}

TEST_F(AdNetworksTest, SecondaryPlacementsLoadShowOnceAndReportTheOutcome) {
    std::vector<std::string> seen;
    SecondaryLoadListener load;
    load.onAdLoaded = [&](const std::string& id) { seen.push_back("loaded " + id); };
    load.onAdFailedToLoad = [&](const std::string& id, SecondaryLoadError e, const std::string&) {
        seen.push_back("load failed " + id + " " + std::string(ToString(e)));
    };
    SecondaryShowListener show;
    show.onShowFailure = [&](const std::string& id, SecondaryShowError e, const std::string&) {
        seen.push_back("show failed " + id + " " + std::string(ToString(e)));
    };
    show.onShowComplete = [&](const std::string& id, SecondaryShowCompletionState s) {
        seen.push_back("complete " + id + " " + std::string(ToString(s)));
    };

    // Asked before Initialize, which gives the first entry of the expected list, InitializeFailed.
    // That failed load leaves nothing to show, so the Show after Initialize reports NotReady.
    secondary().Load("Rewarded_Main", load);
    Frames(1);
    secondary().Initialize("game", true, {});
    secondary().Show("Rewarded_Main", show);
    Frames(2);
    secondary().Load("Rewarded_Main", load);
    Seconds(0.6);
    secondary().Show("Rewarded_Main", show);
    Frames(2);
    ASSERT_NE(showing(), nullptr);
    EXPECT_EQ(showing()->kind(), AdDisplayKind::Rewarded);
    // Showing uses the placement up: it is no longer loaded while its ad is still on screen, so
    // another show needs a new load.
    EXPECT_FALSE(secondary().IsLoaded("Rewarded_Main"));
    Seconds(5.1);
    showing()->Close();
    Frames(2);

    EXPECT_EQ(seen, (std::vector<std::string>{
                        "load failed Rewarded_Main InitializeFailed",
                        "show failed Rewarded_Main NotReady",
                        "loaded Rewarded_Main",
                        "complete Rewarded_Main Completed",
                    }));
    EXPECT_TRUE(secondary().isTestMode());
}

// The visible controls: taps on them act like the player, and they appear only when offered.
TEST_F(AdNetworksTest, ControlsOnScreenFollowTheDisplay) {
    InputSystem& input = engine.System<InputSystem>();
    engine.System<UiSystem>();
    auto ad = LoadedRewarded();
    ad->Show(RecordReward());
    Frames(2);
    const auto* widgets = showing()->object().GetBehaviour<AdDisplayWidgets>();
    ASSERT_NE(widgets, nullptr);
    EXPECT_EQ(widgets->countdown()->text, "Reward in 5");
    EXPECT_FALSE(widgets->skipControl()->activeSelf());
    EXPECT_FALSE(widgets->closeControl()->activeSelf());
    Seconds(2.1);
    EXPECT_TRUE(widgets->skipControl()->activeSelf());
    Seconds(3);
    EXPECT_EQ(widgets->countdown()->text, "Reward earned");
    ASSERT_TRUE(widgets->closeControl()->activeSelf());

    // The tap point comes from the control's own rectangle, so the test does not depend on the
    // layout. A control at x 10 with width 40 is tapped at x 30.
    const ScreenRect close = widgets->closeControl()->GetBehaviour<RectTransform>()->screenRect();
    const glm::vec2 centre{close.x + close.width / 2, close.y + close.height / 2};
    input.QueuePointerDown(centre);
    // A frame between press and release lets the UI see them as two steps of one tap.
    Frames(1);
    input.QueuePointerUp(centre);
    Frames(2);
    EXPECT_EQ(showing(), nullptr);
    EXPECT_EQ(events.back(), "closed");
}

}  // namespace
}  // namespace platform::ads
