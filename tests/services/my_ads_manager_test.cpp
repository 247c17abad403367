/*
 * Runs MyAdsManager against simulated primary and secondary ad networks and checks which network
 * gets each request, what is logged and when callbacks fire. A test usually sets AdSimulation(),
 * starts a manager, makes requests and then moves time on with Frames or Seconds, because loads
 * and displays finish only as time passes. Results are read from the network journals through
 * Count, from the log and from the manager's own fields. The registered instance and the pending
 * reward callback are static, so they are shared by whatever managers a test creates.
 * Parameterized suites cover the choice of network and the exact log output.
 */
#include "services/my_ads_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/simulated_ad_display.h"
#include "platform/scene/time.h"
#include "services/tarn_ads_manager.h"
#include "tests/services/ads_fixture.h"

namespace {

using platform::ads::AdDisplayKind;
using platform::ads::AdSimulation;
using platform::ads::AdSimulationMode;
using platform::ads::SimulatedAdDisplay;
using services_testing::AdsTest;

class MyAdsManagerTest : public AdsTest {};

// Registration goes to whichever manager comes first. The later one loses its whole scene object,
// not just the behaviour, which is why a search by object name finds nothing after one frame.
TEST_F(MyAdsManagerTest, RegistersTheFirstManagerAndDestroysLaterOnes) {
    MyAdsManager& first = StartManager(AdPriority::Admob, false);
    platform::SceneObject* second = Make("Ads again");
    second->AddBehaviour<MyAdsManager>();
    Frames(1);

    EXPECT_EQ(MyAdsManager::Instance(), &first);
    EXPECT_TRUE(engine.IsPersistent(first.gameObject()));
    EXPECT_EQ(engine.Find("Ads again"), nullptr);
}

TEST_F(MyAdsManagerTest, InstanceFindsAndRegistersAnUnregisteredManager) {
    EXPECT_EQ(MyAdsManager::Instance(), nullptr);
    MyAdsManager& manager = StartManager(AdPriority::Admob, false);
    // Clearing the static field leaves a live but unregistered manager. Instance() then has to
    // find it in the scene and store it back in the field, which the last check reads directly.
    MyAdsManager::instance = nullptr;
    EXPECT_EQ(MyAdsManager::Instance(), &manager);
    EXPECT_EQ(MyAdsManager::instance, &manager);
}

// Passing false to StartManager returns before the initial loads, so the test can watch the delay
// itself.
TEST_F(MyAdsManagerTest, LoadsPrimaryFullScreenAdsTwoSecondsAfterStart) {
    StartManager(AdPriority::Admob, false);
    // 1.9 seconds stays just short of the two second mark and the further 0.2 crosses it at 2.1.
    // Only the interstitial and rewarded ads are requested then; banners and the secondary network
    // wait for an explicit request.
    Seconds(1.9);
    EXPECT_EQ(Count(primary(), "load"), 0);
    Seconds(0.2);
    EXPECT_EQ(Count(primary(), "load interstitial"), 1);
    EXPECT_EQ(Count(primary(), "load rewarded"), 1);
    EXPECT_EQ(Count(primary(), "create banner"), 0);
    EXPECT_EQ(Count(secondary(), "load"), 0);
}

// Availability of the secondary video means only that its placement id is not empty. A request can
// therefore be sent to a placement that has not loaded, and that show then fails as not ready.
TEST_F(MyAdsManagerTest, SecondaryRewardedCountsAsAvailableBeforeAnyLoad) {
    MyAdsManager& manager = StartManager(AdPriority::Admob, false);
    EXPECT_TRUE(manager.IsSecondaryRewardedAvailable());
    EXPECT_FALSE(secondary().IsLoaded(manager.secondaryRewardedId));
    manager.secondaryRewardedId.clear();
    EXPECT_FALSE(manager.IsSecondaryRewardedAvailable());
}

// The second request replaces the pending callback before the first video ends. (With the
// primary network first, the second request's reload destroys the video on screen, so neither
// fires there; the first never does.)
TEST_F(MyAdsManagerTest, TwoRewardedRequestsInARowPayOnlyTheSecond) {
    MyAdsManager& manager = StartManager(AdPriority::Secondary);
    manager.LoadSecondaryRewarded();
    // Gives the secondary load time to arrive, so that the first request really starts a video.
    Seconds(1);
    int first = 0;
    int second = 0;
    // The callback sits in a single static slot, not with the display it was passed for. The
    // second assignment overwrites the first while the video still runs, so its end pays 0 to the
    // first and 1 to the second.
    manager.ShowRewardedVideo([&] { ++first; });
    manager.ShowRewardedVideo([&] { ++second; });
    Seconds(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// One ordering of the paid and closed events. The delay says when payment is reported,
// closedAtOnce makes the test skip the display before that, and a timeScale of 0 stands for a
// paused game.
struct PrimaryRewardedCase {
    const char* name;
    float paidDelaySeconds;
    bool closedAtOnce;
    float timeScale;
};

// However the paid and closed events of one display fall, the reward is paid once, also over a
// paused game (the ad runs on real time).
TEST_F(MyAdsManagerTest, PrimaryRewardedDisplayPaysOnce) {
    const PrimaryRewardedCase cases[] = {
        {"paid while playing, closed at the end", 0.5f, false, 1.0f},
        {"closed at once, paid afterwards", 1.0f, true, 1.0f},
        {"game paused", 0.5f, false, 0.0f},
    };
    for (const PrimaryRewardedCase& c : cases) {
        SCOPED_TRACE(c.name);
        MyAdsManager& manager = StartManager();
        // These settings are changed after the manager has loaded its ads, so they shape the
        // display that follows and not the load.
        AdSimulation().paidDelaySeconds = c.paidDelaySeconds;
        AdSimulation().autoDismiss = !c.closedAtOnce;
        // With no wait before skipping is allowed, the Skip call below takes effect immediately.
        AdSimulation().skipDelaySeconds = 0.0f;
        platform::Time::setTimeScale(c.timeScale);
        int paid = 0;
        manager.ShowRewardedVideo([&] { ++paid; });
        // Two frames bring the display up while staying well before the earliest payment at 0.5
        // seconds.
        Frames(2);
        SimulatedAdDisplay* display = SimulatedAdDisplay::Showing(engine);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->kind(), AdDisplayKind::Rewarded);
        EXPECT_EQ(display->network(), "primary");
        // In the second case the display closes here, after two frames, while payment is due at
        // 1.0 second. The closed event thus comes first and the paid event must not pay again.
        if (c.closedAtOnce) {
            display->Skip();
        }
        Seconds(10);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(SimulatedAdDisplay::Showing(engine), nullptr);
        // A fresh rewarded ad is loaded for the next request.
        ASSERT_TRUE(manager._rewardedAd);
        EXPECT_TRUE(manager._rewardedAd->CanShowAd());

        // Time scale is global, so it goes back to 1 before the next case. The manager has to be
        // gone as well: while it stays registered, the one started by the next case would count as
        // a duplicate and be destroyed.
        platform::Time::setTimeScale(1.0f);
        engine.Destroy(manager.gameObject());
        Frames(1);
    }
}

// A network that reports both events of one display to the same handlers still pays once.
TEST_F(MyAdsManagerTest, PaidThenClosedOfOneAdFiresTheCallbackOnce) {
    MyAdsManager& manager = StartManager();
    ASSERT_TRUE(manager._rewardedAd);
    // Both handlers are copied before either runs. The paid handler reloads, which destroys this
    // ad and replaces _rewardedAd, so the closed handler of the same ad can be reached afterwards
    // only through the copy.
    const auto paid = manager._rewardedAd->OnAdPaid;
    const auto closed = manager._rewardedAd->OnAdFullScreenContentClosed;
    int rewards = 0;
    MyAdsManager::onRewardedVideoCompleteEvent = [&] { ++rewards; };
    paid(platform::ads::AdValue{4000, "USD"});
    closed();
    EXPECT_EQ(rewards, 1);
    // The slot is empty after the first event, which is what keeps the second event from paying
    // again.
    EXPECT_FALSE(MyAdsManager::onRewardedVideoCompleteEvent);
    EXPECT_TRUE(log.Contains("Rewarded ad paid 4000 USD."));
    EXPECT_TRUE(log.Contains("Rewarded ad full screen content closed."));
}

// A rewarded callback that asks for the next video from inside itself is safe and pending next.
TEST_F(MyAdsManagerTest, RewardCallbackMayRequestTheNextVideo) {
    MyAdsManager& manager = StartManager();
    int rewards = 0;
    // The nested request adds 100 when paid, so the total tells the two apart: 1 means only the
    // outer callback ran, 101 would mean both did.
    std::function<void()> again = [&] {
        ++rewards;
        manager.ShowRewardedVideo([&] { rewards += 100; });
    };
    manager.ShowRewardedVideo(again);
    Seconds(10);
    EXPECT_EQ(rewards, 1);
    // The nested request is still pending. This requires the manager to empty the slot before it
    // calls the callback; emptying it afterwards would wipe out the request just made from inside.
    EXPECT_TRUE(MyAdsManager::onRewardedVideoCompleteEvent);
}

// What a second show gives once the placement has loaded: the number of rewards, and whether the
// rewarded placement is requested again.
struct SecondaryOutcomeCase {
    AdSimulationMode mode;
    int expectedRewards;
    bool reloadsRewarded;
};

class SecondaryRewardedTest : public AdsTest,
                              public ::testing::WithParamInterface<SecondaryOutcomeCase> {};

// Secondary rewarded videos pay when watched to the end, never when skipped; a skip reloads
// nothing. The first show of a placement never loaded fails and loads both placements.
TEST_P(SecondaryRewardedTest, PaysOnlyWhenCompleted) {
    const SecondaryOutcomeCase& c = GetParam();
    AdSimulation().mode = c.mode;
    MyAdsManager& manager = StartManager(AdPriority::Secondary);
    int rewards = 0;
    // This request fails because nothing was loaded, and its callback stays unpaid. The failure
    // starts the loads that the second request relies on, and one second is enough for them to
    // arrive.
    manager.ShowRewardedVideo([&] { ++rewards; });
    Seconds(1);
    EXPECT_TRUE(
        log.Contains("Error showing Ad Unit " + manager.secondaryRewardedId + ": NotReady - "));
    EXPECT_TRUE(secondary().IsLoaded(manager.secondaryRewardedId));
    EXPECT_TRUE(secondary().IsLoaded(manager.secondaryInterstitalId));

    // Counted after the recovery loads, so that a higher number later can come only from the
    // second show.
    const long loadsBefore = Count(secondary(), "load " + manager.secondaryRewardedId);
    manager.ShowRewardedVideo([&] { ++rewards; });
    Seconds(10);
    EXPECT_EQ(rewards, c.expectedRewards);
    EXPECT_EQ(Count(secondary(), "load " + manager.secondaryRewardedId) > loadsBefore,
              c.reloadsRewarded);
    // Never cleared by the secondary network: the next request replaces it.
    EXPECT_TRUE(MyAdsManager::onRewardedVideoCompleteEvent);
}

// Fill plays the video to its end, giving one reward and a reload. Skip closes it early and gives
// neither.
INSTANTIATE_TEST_SUITE_P(Outcomes, SecondaryRewardedTest,
                         ::testing::Values(SecondaryOutcomeCase{AdSimulationMode::Fill, 1, true},
                                           SecondaryOutcomeCase{AdSimulationMode::Skip, 0, false}));

// A preference, the state of both networks, and the network that should end up showing the
// rewarded video.
struct FallbackCase {
    const char* name;
    AdPriority priority;
    bool primaryLoaded;
    bool secondaryIdSet;
    const char* expectedShow;  // "primary" or "secondary"
};

class RewardedFallbackTest : public AdsTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(RewardedFallbackTest, FollowsThePreference) {
    const FallbackCase& c = GetParam();
    // The mode must be set before StartManager, since the initial primary loads happen while it
    // runs. NoFill leaves the manager without a primary ad.
    AdSimulation().mode = c.primaryLoaded ? AdSimulationMode::Fill : AdSimulationMode::NoFill;
    MyAdsManager& manager = StartManager(c.priority);
    if (!c.secondaryIdSet) {
        manager.secondaryRewardedId.clear();
    }
    // Drops the startup lines, so that the front line checked below is the first one written by
    // the request.
    log.Clear();
    manager.ShowRewardedVideo([] {});

    const bool toPrimary = std::string(c.expectedShow) == "primary";
    EXPECT_EQ(Count(primary(), "show rewarded"), toPrimary ? 1 : 0);
    EXPECT_EQ(Count(secondary(), "show"), toPrimary ? 0 : 1);
    EXPECT_EQ(log.lines().front().text, c.priority == AdPriority::Admob ? "Admob" : "Secondary");
    // Two rewarded loads are expected here: the one at startup that got no fill, and the one the
    // failed request starts before the secondary network takes over.
    if (c.priority == AdPriority::Admob && !c.primaryLoaded) {
        EXPECT_EQ(Count(primary(), "load rewarded"), 2);
        EXPECT_TRUE(log.Contains("Rewarded ad is not ready yet."));
        EXPECT_EQ(log.CountOf(platform::LogLevel::Error), 1u);
    }
    if (!c.secondaryIdSet) {
        EXPECT_EQ(Count(secondary(), "load"), 1);  // the fallback's reload of the placement
    }
}

// Tests are named by index, as in Case0, because GoogleTest does not accept the spaces and commas
// of the name field in a test name.
INSTANTIATE_TEST_SUITE_P(
    Preferences, RewardedFallbackTest,
    ::testing::Values(
        FallbackCase{"primary first, loaded", AdPriority::Admob, true, true, "primary"},
        FallbackCase{"primary first, not loaded", AdPriority::Admob, false, true, "secondary"},
        FallbackCase{"secondary first", AdPriority::Secondary, true, true, "secondary"},
        FallbackCase{"secondary first, no placement id", AdPriority::Secondary, true, false,
                     "primary"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Like the rewarded cases, with the addition of numberLines: the purely numeric log lines that
// mark which branch the manager took, in order.
struct InterstitialCase {
    const char* name;
    AdPriority priority;
    bool primaryLoaded;
    std::vector<std::string> numberLines;
    const char* expectedShow;
};

class InterstitialFallbackTest : public AdsTest,
                                 public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialFallbackTest, FollowsThePreferenceAndLogsItsNumbers) {
    const InterstitialCase& c = GetParam();
    AdSimulation().mode = c.primaryLoaded ? AdSimulationMode::Fill : AdSimulationMode::NoFill;
    MyAdsManager& manager = StartManager(c.priority);
    log.Clear();
    manager.ShowInterstitialAds();
    std::vector<std::string> numbers;
    for (const auto& line : log.lines()) {
        // Keeps lines made up only of digits and dots. "1.1" passes, while "Showing interstitial
        // ad." is rejected at its first letter.
        if (line.text.find_first_not_of("0123456789.") == std::string::npos) {
            numbers.push_back(line.text);
        }
    }
    EXPECT_EQ(numbers, c.numberLines);
    const bool toPrimary = std::string(c.expectedShow) == "primary";
    EXPECT_EQ(Count(primary(), "show interstitial"), toPrimary ? 1 : 0);
    EXPECT_EQ(Count(secondary(), "show"), toPrimary ? 0 : 1);
    // One load at startup without fill and one started by this request.
    if (!c.primaryLoaded) {
        EXPECT_EQ(Count(primary(), "load interstitial"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, InterstitialFallbackTest,
    ::testing::Values(
        InterstitialCase{"primary first, loaded", AdPriority::Admob, true, {"1", "1.1"}, "primary"},
        InterstitialCase{
            "primary first, not loaded", AdPriority::Admob, false, {"1", "1.2"}, "secondary"},
        InterstitialCase{
            "secondary first", AdPriority::Secondary, true, {"2", "2.1"}, "secondary"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// One line the manager should write: its level and its text; with `prefix` the text only has to
// start with it (response ids differ per load).
struct ExpectedLine {
    platform::LogLevel level;
    std::string text;
    bool prefix = false;
};

// Builds an expected info line. Passing true for prefix suits lines that end in a changing
// response id.
ExpectedLine Info(std::string text, bool prefix = false) {
    return {platform::LogLevel::Info, std::move(text), prefix};
}
// Builds an expected error line, which is compared in full because prefix keeps its default of
// false.
ExpectedLine Error(std::string text) {
    return {platform::LogLevel::Error, std::move(text)};
}

// A scripted set of calls and the complete log it should leave. The lines must match in number as
// well as in order, so a new log line in the manager needs an entry here too.
struct LogSequenceCase {
    const char* name;
    // Receives the engine as well, so that a script can let time pass between its calls.
    std::function<void(MyAdsManager&, platform::Engine&)> play;
    std::vector<ExpectedLine> lines;
};

// Failures name the case rather than its bytes.
void PrintTo(const LogSequenceCase& c, std::ostream* out) {
    *out << c.name;
}

class LogSequenceTest : public AdsTest, public ::testing::WithParamInterface<LogSequenceCase> {};

// Everything the manager writes for one request, in order, from a started manager whose primary
// interstitial and rewarded ads are loaded.
TEST_P(LogSequenceTest, WritesItsLinesInOrder) {
    const LogSequenceCase& c = GetParam();
    MyAdsManager& manager = StartManager();
    // Removes what startup logged; from here on the log holds only what play causes.
    log.Clear();
    c.play(manager, engine);
    const auto& lines = log.lines();
    // Must stop the test on a mismatch, since the loop below uses one index for both lists. The
    // lambda runs only on failure and prints the actual lines.
    ASSERT_EQ(lines.size(), c.lines.size()) << [&] {
        std::string all;
        for (const auto& line : lines) {
            all += "\n  " + line.text;
        }
        return all;
    }();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].level, c.lines[i].level) << lines[i].text;
        if (c.lines[i].prefix) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for a prefix.
            EXPECT_EQ(lines[i].text.rfind(c.lines[i].text, 0), 0u) << lines[i].text;
        } else {
            EXPECT_EQ(lines[i].text, c.lines[i].text);
        }
    }
}

const LogSequenceCase kLogSequences[] = {
    {"primary interstitial watched",
     [](MyAdsManager& m, platform::Engine& e) {
         // The lines "1" and "1.1" come from choosing the primary network. Ten seconds then cover
         // the display, the payment and the load that the payment starts.
         m.ShowInterstitialAds();
         e.StepSeconds(10);
     },
     {Info("1"), Info("1.1"), Info("Showing interstitial ad."),
      Info("Interstitial ad full screen content opened."),
      Info("Interstitial ad recorded an impression."), Info("Interstitial ad paid 1500 USD."),
      // The reload on payment destroys the ad on screen, so its close is not reported.
      Info("Destroying interstitial ad."), Info("Loading interstitial ad."),
      Info("Interstitial ad loaded with response : { ResponseId: ", true)}},
    {"primary rewarded watched",
     [](MyAdsManager& m, platform::Engine& e) {
         // Payment again triggers the reload, so the destroying and loading lines follow the paid
         // line and no closed line appears.
         m.ShowRewardedVideo([] {});
         e.StepSeconds(10);
     },
     {Info("Admob"), Info("Showing rewarded ad."), Info("Rewarded ad full screen content opened."),
      Info("Rewarded ad recorded an impression."), Info("Rewarded ad paid 4000 USD."),
      Info("Destroying rewarded ad."), Info("Loading rewarded ad."),
      Info("Rewarded ad loaded with response : { ResponseId: ", true)}},
    {"primary rewarded not ready",
     [](MyAdsManager& m, platform::Engine&) {
         // Destroying the loaded ad puts the manager in the not ready state and writes the first
         // expected line. No time is stepped afterwards, so the outcome of the new load is not in
         // the list.
         m.DestroyAdmobRewardedAd();
         m.ShowRewardedVideo([] {});
     },
     {Info("Destroying rewarded ad."), Info("Admob"), Info("Loading rewarded ad."),
      Error("Rewarded ad is not ready yet.")}},
    {"primary interstitial not ready",
     [](MyAdsManager& m, platform::Engine&) {
         // Calls the primary show directly, past the choice of network, so no numeric lines are
         // expected.
         m.DestroyAdmobInterstitialAd();
         m.ShowAdmobInterstitialAd();
     },
     {Info("Destroying interstitial ad."), Info("Loading interstitial ad."),
      Error("Interstitial ad is not ready yet.")}},
    {"banner shown, hidden, shown again and destroyed",
     [](MyAdsManager& m, platform::Engine& e) {
         // One second lets the ad load, be displayed and be paid. The second ShowBanner reuses the
         // hidden view and therefore logs only that it is showing, with no creating or loading
         // lines.
         m.ShowBanner();
         e.StepSeconds(1);
         m.HideBanner();
         m.ShowBanner();
         m.DestroyBanner();
     },
     {Info("Creating banner view."), Info("Banner view created."), Info("Loading banner ad."),
      Info("Banner view loaded an ad with response : { ResponseId: ", true),
      Info("Banner view recorded an impression."), Info("Banner view paid 300 USD."),
      Info("Hiding banner view."), Info("Showing banner view."), Info("Destroying banner view.")}},
    {"rect banner shown, hidden, shown again and destroyed",
     [](MyAdsManager& m, platform::Engine& e) {
         // Follows the same steps as the plain banner. The load, impression and paid lines carry
         // the plain banner wording, so only the other lines tell the two views apart in the log.
         m.ShowRectBanner(platform::ads::AdPosition::Top);
         e.StepSeconds(1);
         m.HideRectBanner();
         m.ShowRectBanner(platform::ads::AdPosition::Top);
         m.DestroyRectBanner();
     },
     {Info("Creating rect banner view."), Info("rect Banner view created."),
      Info("Loading rect banner ad."),
      Info("Banner view loaded an ad with response : { ResponseId: ", true),
      Info("Banner view recorded an impression."), Info("Banner view paid 300 USD."),
      Info("Hiding rect banner view."), Info("Showing rect banner view."),
      Info("Destroying rect banner view.")}},
    {"secondary placement shown before any load",
     [](MyAdsManager& m, platform::Engine& e) {
         m.ShowSecondaryInterstitial();
         e.StepSeconds(1);
     },
     {Info("Error showing Ad Unit Interstitial_Compendium: NotReady - Placement "
           "Interstitial_Compendium is not ready."),
      // Both placements load again; each load names the rewarded placement.
      Info("Ad Loaded: Rewarded_Compendium"), Info("Ad Loaded: Rewarded_Compendium")}},
    {"secondary placement without fill",
     [](MyAdsManager& m, platform::Engine& e) {
         // Changed after startup, so the primary ads are already loaded and only this secondary
         // request meets the missing fill.
         AdSimulation().mode = AdSimulationMode::NoFill;
         m.LoadSecondaryRewarded();
         e.StepSeconds(1);
     },
     {Info("Error loading Ad Unit Rewarded_Compendium: NoFill - No fill for placement "
           "Rewarded_Compendium.")}},
};

INSTANTIATE_TEST_SUITE_P(Requests, LogSequenceTest, ::testing::ValuesIn(kLogSequences),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The close event belongs to secondary interstitials watched to the end. Primary shows, failed
// shows and skipped ones leave the counter alone.
TEST_F(MyAdsManagerTest, InterstitialCloseEventOnlyForCompletedSecondaryShows) {
    MyAdsManager& manager = StartManager(AdPriority::Admob);
    int closes = 0;
    const auto subscription = manager.onInterstitialAdCloseEvent.Add([&] { ++closes; });

    manager.ShowInterstitialAds();  // primary, loaded
    Seconds(10);
    EXPECT_EQ(closes, 0);

    // The preference is read at each request, so changing it on a running manager redirects the
    // next show.
    manager.adPriority = AdPriority::Secondary;
    manager.ShowInterstitialAds();  // never loaded: fails, loads both placements
    Seconds(2);
    EXPECT_EQ(closes, 0);
    manager.ShowInterstitialAds();
    Seconds(10);
    EXPECT_EQ(closes, 1);

    // The counter is at 1 from the completed show, and a skipped one must leave it there.
    AdSimulation().mode = AdSimulationMode::Skip;
    manager.ShowInterstitialAds();
    Seconds(10);
    EXPECT_EQ(closes, 1);

    manager.onInterstitialAdCloseEvent.Remove(subscription);
    AdSimulation().mode = AdSimulationMode::Fill;
    // Loads explicitly and restores Fill, so that the last show can complete. The unchanged count
    // is then due to the removed subscription and not to a failed show.
    manager.LoadSecondaryInterstitial();
    Seconds(1);
    manager.ShowInterstitialAds();
    Seconds(10);
    EXPECT_EQ(closes, 1);
}

TEST_F(MyAdsManagerTest, BannerIsCreatedOnceAndShownAgainWithoutANewRequest) {
    MyAdsManager& manager = StartManager();
    // Hiding before a banner exists must neither create a view nor send a request.
    manager.HideBanner();
    EXPECT_FALSE(manager._bannerView);
    EXPECT_EQ(Count(primary(), "create banner"), 0);

    manager.ShowBanner();
    ASSERT_TRUE(manager._bannerView);
    // Kept for comparison: after hiding and showing again, the manager must still hold this same
    // view.
    const auto banner = manager._bannerView;
    EXPECT_FALSE(banner->isDisplayed());  // until the ad arrives
    Seconds(1);
    EXPECT_TRUE(banner->isDisplayed());
    EXPECT_EQ(banner->size(), platform::ads::AdSize::Banner());
    EXPECT_EQ(banner->position(), manager.bannerPosition);
    EXPECT_TRUE(log.Contains("Banner view loaded an ad with response : "));

    manager.HideBanner();
    EXPECT_FALSE(banner->isDisplayed());
    manager.ShowBanner();
    EXPECT_EQ(manager._bannerView, banner);
    EXPECT_TRUE(banner->isDisplayed());
    // Two shows but one load, because the second show only makes the existing view visible.
    EXPECT_EQ(Count(primary(), "load banner"), 1);
}

// The position argument matters only when the view is created. A later show with another position
// reuses the view and leaves it at TopLeft.
TEST_F(MyAdsManagerTest, RectBannerKeepsItsFirstPosition) {
    MyAdsManager& manager = StartManager();
    manager.HideRectBanner();
    manager.ShowRectBanner(platform::ads::AdPosition::TopLeft);
    Seconds(1);
    ASSERT_TRUE(manager._rectBannerView);
    EXPECT_TRUE(manager._rectBannerView->isDisplayed());
    EXPECT_EQ(manager._rectBannerView->size(), platform::ads::AdSize::MediumRectangle());
    manager.HideRectBanner();
    manager.ShowRectBanner(platform::ads::AdPosition::Center);
    EXPECT_EQ(manager._rectBannerView->position(), platform::ads::AdPosition::TopLeft);
    EXPECT_TRUE(manager._rectBannerView->isDisplayed());
}

// Ad type and device memory with the ids and log state that SetAdIds should produce from them.
struct IdCase {
    AdType type;
    int memoryMb;
    std::string banner;
    std::string interstitial;
    bool logging;
};

TEST_F(MyAdsManagerTest, AdIdsFollowTheAdTypeAndDeviceMemory) {
    // An untouched manager supplies the expected live ids, so the test follows the defaults of the
    // class and does not repeat the values.
    MyAdsManager reference;
    const IdCase cases[] = {
        {AdType::LiveAds, 2048, reference.twoGbAdmobBannerId, reference.twoGbadmobInterstitalId,
         false},
        {AdType::LiveAds, 2049, reference.aboveTwoGbadmobBannerId,
         reference.aboveTwoGbadmobInterstitalId, false},
        {AdType::TestAds, 2048, platform::ads::PrimaryAdNetwork::kTestBannerId,
         platform::ads::PrimaryAdNetwork::kTestInterstitialId, true},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.memoryMb);
        platform::Device().systemMemoryMb = c.memoryMb;
        // A new manager for each case keeps ids set by an earlier case from hiding a missing
        // assignment.
        MyAdsManager manager;
        manager.adType = c.type;
        manager.SetAdIds();
        EXPECT_EQ(manager.admobBannerId, c.banner);
        EXPECT_EQ(manager.admobInterstitalId, c.interstitial);
        EXPECT_EQ(platform::Log::IsEnabled(), c.logging);
        if (c.type == AdType::TestAds) {
            EXPECT_EQ(manager.admobRectBannerId, platform::ads::PrimaryAdNetwork::kTestBannerId);
            EXPECT_EQ(manager.admobRewardedId, platform::ads::PrimaryAdNetwork::kTestRewardedId);
        }
    }
}

TEST_F(MyAdsManagerTest, FailedPrimaryLoadWaitsForTheNextRequest) {
    AdSimulation().mode = AdSimulationMode::NoFill;
    MyAdsManager& manager = StartManager();
    EXPECT_TRUE(log.Contains("Interstitial ad failed to load an ad with error : No fill."));
    EXPECT_TRUE(log.Contains("Rewarded ad failed to load an ad with error : No fill."));
    // Half a minute without a second load shows that the manager has no retry timer. A failed ad
    // is requested again only when something asks for it.
    Seconds(30);
    EXPECT_EQ(Count(primary(), "load interstitial"), 1);
    EXPECT_FALSE(manager._interstitialAd);
}

TEST_F(MyAdsManagerTest, FailureToOpenReloadsTheAd) {
    // In this mode loading works and opening the display fails, unlike NoFill, where no ad arrives
    // at all.
    AdSimulation().mode = AdSimulationMode::Fail;
    MyAdsManager& manager = StartManager();
    int rewards = 0;
    manager.ShowRewardedVideo([&] { ++rewards; });
    Seconds(2);
    EXPECT_TRUE(log.Contains("Rewarded ad failed to open full screen content with error : "));
    // The startup load plus the one started by the failure to open. The reward callback stays
    // unpaid.
    EXPECT_EQ(Count(primary(), "load rewarded"), 2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(MyAdsManagerTest, FacadeDoesNothingWithoutAManager) {
    Tarn_AdsManager::ShowInterstitial();
    Tarn_AdsManager::ShowBanner();
    Tarn_AdsManager::HideBanner();
    // Three calls leave only two warnings, so one of them does nothing without logging.
    EXPECT_EQ(log.CountOf(platform::LogLevel::Warning), 2u);

    MyAdsManager& manager = StartManager();
    Tarn_AdsManager::ShowBanner();
    EXPECT_TRUE(manager._bannerView);
    Tarn_AdsManager::ShowInterstitial();
    EXPECT_EQ(Count(primary(), "show interstitial"), 1);
}

TEST_F(MyAdsManagerTest, AdsSurviveASceneLoad) {
    // An empty scene is enough, as only the change of scene matters.
    engine.scenes().Register("Next", 1, [](platform::Engine&) {});
    MyAdsManager& manager = StartManager();
    manager.ShowInterstitialAds();
    // Puts the ad on screen before the scene changes, so the load happens in the middle of a
    // display.
    Frames(2);
    engine.LoadScene("Next");
    Frames(2);
    EXPECT_EQ(MyAdsManager::Instance(), &manager);
    // The display outlives the old scene along with the manager, then runs to its end and still
    // reports its payment.
    ASSERT_NE(SimulatedAdDisplay::Showing(engine), nullptr);
    Seconds(10);
    EXPECT_EQ(SimulatedAdDisplay::Showing(engine), nullptr);
    EXPECT_TRUE(log.Contains("Interstitial ad paid 1500 USD."));
}

}  // namespace
