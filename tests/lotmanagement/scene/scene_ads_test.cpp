/*
 * Plays the rewarded-video offer and the interstitial pause against simulated ad networks that
 * fill, have nothing, are skipped or fail. The simulation mode or network state is set first, then
 * the services are added and load their ads, and only then does the lot start. The tests drive the
 * controller by taps, by direct showAds calls and by stepping time, and read the result from the
 * cash, the visible objects and the time scale.
 */
#include "platform/ads/ad_simulation.h"
#include "platform/core/log.h"
#include "tests/lotmanagement/scene/lot_scene_fixture.h"

namespace lotmanagement::testing {
namespace {

using platform::ads::AdSimulationMode;

struct AdCase {
    AdSimulationMode mode;
    bool pays;  // by the ad service's rules: a primary video closed early still pays
};

class DoubleCashTest : public LotSceneTest, public ::testing::WithParamInterface<AdCase> {};

// Whatever the ad networks do, the game never waits on them and pays at most once per video.
TEST_P(DoubleCashTest, TheOfferPaysOnceOrStaysOnOffer) {
    // Set before AddServices, which steps past the ads' load time and so already depends on the
    // mode.
    platform::ads::AdSimulation().mode = GetParam().mode;
    AddServices();
    Start();
    EXPECT_FALSE(IsShown("TwoXButton"));
    // The extra 0.1 s carries the clock past the moment the offer appears.
    engine.StepSeconds(controller().timeToEnableTwoXObj + 0.1);
    ASSERT_TRUE(IsShown("TwoXButton"));
    // Shorter offer timings from here on keep the test quick; the rules do not depend on them.
    // The doubling must outlast the 12 s given to the video.
    controller().twoXRewardedTime = 13.0f;
    controller().timeToEnableTwoXObj = 2.0f;
    Click("TwoXOffer");
    engine.StepSeconds(12.0);
    // Whatever the video did, the lot must be running at normal speed again by now.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // isTwoX is the multiplier itself: 2 while the doubling lasts and 1 otherwise. An unpaid offer
    // leaves its button in place to be tried again.
    EXPECT_EQ(controller().isTwoX, GetParam().pays ? 2 : 1);
    EXPECT_EQ(IsShown("TwoXRewardBar"), GetParam().pays);
    EXPECT_EQ(IsShown("TwoXButton"), !GetParam().pays);
    if (!GetParam().pays) {
        return;
    }
    const int cash = record().Cash;
    controller().increaseCash(50);
    // With the multiplier at 2, adding 50 raises the cash by 100.
    EXPECT_EQ(record().Cash, cash + 100);
    // A second report of the same video changes nothing.
    const float fill = engine.Find("TwoXFiller")->GetBehaviour<platform::UiImage>()->fillAmount;
    // The callback may already be empty, and calling an empty std::function throws. If it is still
    // set, a repeated call must not refill the bar, which would extend the doubling for free.
    if (MyAdsManager::onRewardedVideoCompleteEvent) {
        MyAdsManager::onRewardedVideoCompleteEvent();
    }
    EXPECT_LE(engine.Find("TwoXFiller")->GetBehaviour<platform::UiImage>()->fillAmount, fill);
    // The doubling started during the 12 s above, so stepping its full length again is sure to
    // pass its end. The offer then returns after its usual wait.
    engine.StepSeconds(controller().twoXRewardedTime);
    EXPECT_EQ(controller().isTwoX, 1);
    EXPECT_FALSE(IsShown("TwoXRewardBar"));
    engine.StepSeconds(controller().timeToEnableTwoXObj + 0.1);
    EXPECT_TRUE(IsShown("TwoXButton"));
}

INSTANTIATE_TEST_SUITE_P(
    EachAdBehaviour, DoubleCashTest,
    ::testing::Values(AdCase{AdSimulationMode::Fill, true}, AdCase{AdSimulationMode::NoFill, false},
                      AdCase{AdSimulationMode::Skip, true}, AdCase{AdSimulationMode::Fail, false}),
    [](const auto& info) {
        return std::string(platform::ads::AdSimulationModeName(info.param.mode));
    });

class AdPauseTest : public LotSceneTest, public ::testing::WithParamInterface<AdSimulationMode> {};

// The fifth parking pauses the lot for an interstitial; the pause ends however the ad ends.
TEST_P(AdPauseTest, TheFifthParkingPausesTheLotUntilTheInterstitialEnds) {
    platform::ads::AdSimulation().mode = GetParam();
    AddServices();
    Start();
    // Starting at 1 makes one call fewer than the limit: with a limit of 5 there are four calls,
    // and the next one starts the pause.
    for (int parking = 1; parking < controller().adsToShowAfterParkCount; ++parking) {
        controller().showAds();
    }
    EXPECT_FALSE(controller().adPauseRunning());
    controller().showAds();
    EXPECT_TRUE(controller().adPauseRunning());
    EXPECT_EQ(controller().showAdsCount, 0);
    // The pause is flagged as running at once, but the panel and the stopped time are checked only
    // after a frame has passed.
    engine.StepFrames(1);
    EXPECT_TRUE(IsShown("AdLoadPanel"));
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // Time scale is 0 here, so the pause has to end without relying on scaled game time.
    ASSERT_TRUE(StepUntil([&] { return !controller().adPauseRunning(); }, 10.0));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(IsShown("AdLoadPanel"));
}

INSTANTIATE_TEST_SUITE_P(EachAdBehaviour, AdPauseTest,
                         ::testing::Values(AdSimulationMode::Fill, AdSimulationMode::NoFill,
                                           AdSimulationMode::Skip, AdSimulationMode::Fail),
                         [](const auto& info) {
                             return std::string(platform::ads::AdSimulationModeName(info.param));
                         });

TEST_F(LotSceneTest, APauseThatFindsNoVideoWaitsForTheNextParking) {
    AddServices();
    Start();
    MyAdsManager& ads = *MyAdsManager::Instance();
    const std::string id = ads.secondaryRewardedId;
    // Clearing the id leaves the pause without a video to show, although the parking count reaches
    // its limit.
    ads.secondaryRewardedId.clear();
    for (int parking = 0; parking < controller().adsToShowAfterParkCount; ++parking) {
        controller().showAds();
    }
    EXPECT_FALSE(controller().adPauseRunning());
    ads.secondaryRewardedId = id;
    // A single further call is enough, which shows that the failed attempt did not set the count
    // back to 0.
    controller().showAds();
    EXPECT_TRUE(controller().adPauseRunning());
}

TEST_F(LotSceneTest, WithoutANetworkNoOfferAndNoPause) {
    // Set before the services exist, so they never see a connection. The fixture's constructor
    // resets the device for the next test.
    platform::Device().reachability = platform::NetworkReachability::NotReachable;
    AddServices();
    Start();
    engine.StepSeconds(controller().timeToEnableTwoXObj + 1.0);
    EXPECT_FALSE(IsShown("TwoXButton"));
    // Twice the limit is used, so a pause that was merely put off to a later parking would show up
    // too.
    for (int parking = 0; parking < 2 * controller().adsToShowAfterParkCount; ++parking) {
        controller().showAds();
    }
    EXPECT_FALSE(controller().adPauseRunning());
}

}  // namespace
}  // namespace lotmanagement::testing
