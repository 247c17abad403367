/*
 * Plays levels to their end through the real scene and checks what follows: coins, skipping,
 * reviving, extra moves, challenges, tasks and the unlocking of new scenery. A test stores its
 * level data and progress first, then opens the scene, because the scene is built from them;
 * simulated ads, where needed, are added before that too. The rewarded flows run once for each ad
 * behaviour and expect the reward only where the case says the video pays. Winning means driving
 * all the vehicles out and waiting until the win screen has settled. The saved record, the stored
 * preferences and the visible panels are then compared.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "parkingjam/env_unlock_progress.h"
#include "parkingjam/halloween_emission.h"
#include "parkingjam/model/challenge_rules.h"
#include "parkingjam/revive_controller.h"
#include "platform/ads/ad_simulation.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
#include "services/my_ads_manager.h"
#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {

using platform::ads::AdSimulationMode;

// An index into the vehicle templates, as stored in a level's vehicleTemplateIndexArr.
constexpr int kShortCar = 0;
const std::string kCard = "Canvas/CompletePanel/Card/";
const std::string kNext = kCard + "Buttons/LevelCompleteButtons/NextButton";
const std::string kUnlockedCard = "Canvas/CompletePanel/EnvUnlockedCard/";

class FlowsTest : public SceneTest {
  protected:
    FlowsTest() {
        engine.System<platform::PhysicsWorld>();
        // The popup after level 30 switches to this scene, so its name has to be known to the
        // engine.
        engine.scenes().Register("LotManagementAStar", -1, nullptr);
        // The event is static and outlives a test. It is cleared here and again in the destructor,
        // so that no reward handler from one test can be called in another.
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }
    ~FlowsTest() override {
        platform::ads::ResetAdSimulation();
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }

    // Call this before OpenScene. The mode is set before the services exist, and the wait at the
    // end covers the load delay, so that a video which can load is ready when the level starts.
    void AddServices(AdSimulationMode mode) {
        platform::ads::AdSimulation().mode = mode;
        // Short ads keep the tests quick; the rules do not depend on their length.
        platform::ads::AdSimulation().interstitialSeconds = 1.0f;
        platform::ads::AdSimulation().rewardedVideoSeconds = 2.0f;
        platform::SceneObject* services = engine.CreateObject("Services");
        // The services have to outlive the scene changes that the tests make after this.
        engine.DontDestroyOnLoad(services);
        services->AddBehaviour<MyAdsManager>();
        services->AddBehaviour<FirebaseAnalytics>();
        engine.StepSeconds(2.0 + platform::ads::AdSimulation().loadDelaySeconds + 0.2);
    }

    // Level `number` as `cars` short cars side by side, all facing the top road.
    void UseRow(int number, int cars) {
        LevelData level;
        level.dataAlreadyStored = true;
        level.envPatchIndex = 1;
        for (int k = 0; k < cars; ++k) {
            level.vehicleTemplateIndexArr.push_back(kShortCar);
            // The cars stand 1.2 apart from x = -3 on: six of them reach from -3.0 to 3.0.
            level.vehiclePOSArr.push_back({-3.0f + 1.2f * static_cast<float>(k), 0.0f, 0.0f});
            level.vehicleROTArr.push_back({0.0f, 0.0f, 0.0f});
        }
        // Levels count from 1 and assets from 0, so level 6 is stored as asset 5.
        UseLevel(number - 1, level);
    }

    // Drives every vehicle out and waits for the win screen, its environment bar and the
    // interstitial that covers the screen for a while.
    void Win() {
        for (MovementScript* vehicle : Vehicles()) {
            Drive(*vehicle, true);
        }
        ASSERT_TRUE(StepUntil([&] { return IsShown("Canvas/CompletePanel"); }, 20.0));
        // The checks after a win read stored values and buttons that settle only some time after
        // the panel opens.
        Seconds(2.6);
    }
    void Next() {
        Click(kNext);
        // Lets the change of level begin before Ready is polled for the new one.
        engine.StepFrames(2);
        ASSERT_TRUE(StepUntil([&] { return Ready(); }, 3.0));
        engine.StepFrames(2);
    }
    // Waits out a rewarded video of the simulated networks.
    void WatchVideo() { Seconds(platform::ads::AdSimulation().rewardedVideoSeconds + 1.0); }

    std::string Text(const std::string& path) {
        // Also reads texts that are hidden at the moment; the path must exist, since the result is
        // used unchecked.
        return engine.Find(path, true)->GetBehaviour<platform::UiText>()->text;
    }
    SaveData& record() { return *SaveData::Instance; }
};

// One behaviour of the simulated ad networks and whether a reward is due under it.
struct AdCase {
    AdSimulationMode mode;
    bool pays;  // by the ad service's rules: a primary video closed early still pays
};

class RewardedFlowsTest : public FlowsTest, public ::testing::WithParamInterface<AdCase> {};

// A win of six vehicles pays 300; the doubling adds 600 once, whatever else the video reports.
TEST_P(RewardedFlowsTest, DoubleCoinsPayOnceOrNothing) {
    AddServices(GetParam().mode);
    UseRow(6, 6);
    SetProgress(6);
    OpenScene();
    Win();
    ASSERT_EQ(record().Coins, 300);
    Click(kCard + "Buttons/LevelCompleteButtons/DoubleCoinsButton/Button");
    // Half a second into a video of two seconds, so the next tap falls while it is still running.
    Seconds(0.5);
    // A second tap there before the video ends.
    Click(kCard + "Buttons/LevelCompleteButtons/DoubleCoinsButton/Button");
    WatchVideo();
    const int paid = GetParam().pays ? 600 : 0;
    // If the second tap paid as well, the record would show 300 + 600 + 600 = 1500 instead of 900.
    EXPECT_EQ(record().Coins, 300 + paid);
    // A paid doubling takes its button away; an unpaid one leaves it, so the player can try again.
    EXPECT_EQ(IsShown(kCard + "Buttons/LevelCompleteButtons/DoubleCoinsButton"), !GetParam().pays);
    // The win screen's total counts on to the coins the player now has.
    Seconds(5.0);
    EXPECT_EQ(Text(kCard + "TotalCoinsText"), std::to_string(300 + paid));
    // A second report of the paid video changes nothing.
    if (MyAdsManager::onRewardedVideoCompleteEvent && GetParam().pays) {
        // Raises the event by hand, as a network reporting the same video twice would. The check
        // before it passes over an event that has no handler left.
        MyAdsManager::onRewardedVideoCompleteEvent();
    }
    Seconds(0.2);
    EXPECT_EQ(record().Coins, 300 + paid);
    // Time must run at normal speed again once the video is over.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

// Skipping level 65 plays 66, where neither skip button is offered.
TEST_P(RewardedFlowsTest, SkipMovesOnOnceOrStays) {
    AddServices(GetParam().mode);
    UseRow(65, 1);
    // Level 66 needs data of its own, because a paid skip loads it straight away.
    UseRow(66, 1);
    SetProgress(65);
    OpenScene();
    Seconds(1.2);
    // The button may stay hidden when no video is ready. Only a behaviour that does not pay may
    // end the test here, so a missing button in a paying case still fails.
    if (!IsShown("Canvas/HUD/SkipLevelButton")) {
        EXPECT_FALSE(GetParam().pays);
        return;
    }
    Click("Canvas/HUD/SkipLevelButton/Button");
    WatchVideo();
    // Exactly one level further: a reward counted twice would give 67.
    ASSERT_EQ(record().ParkingLevel, GetParam().pays ? 66 : 65);
    if (!GetParam().pays) {
        return;
    }
    ASSERT_TRUE(StepUntil([&] { return Ready(); }, 3.0));
    EXPECT_EQ(handler().levelNum, 66);
    // Gives the button the same time to appear as on level 65 before its absence is checked.
    Seconds(1.2);
    EXPECT_FALSE(IsShown("Canvas/HUD/SkipLevelButton"));
    // Fails the level directly, to see that the fail panel offers Retry but no skip either.
    handler().LevelFail(true);
    Seconds(2.5);
    EXPECT_TRUE(IsShown("Canvas/FailPanel/Card/LevelFailButtons/RetryButton"));
    EXPECT_FALSE(IsShown("Canvas/FailPanel/Card/LevelFailButtons/FailSkipButton"));
}

// A car facing -Z with a pedestrian pacing the walkway below it: the first drive is an accident.
LevelData AccidentLevel(int cars) {
    LevelData asset = LevelOf({{kShortCar, 0.0f, -1.5f, 180.0f}});
    // The extra cars stand aside at x = 2.4, out of the first car's way. They all get the same
    // place, so callers ask for one or two cars in total.
    for (int k = 1; k < cars; ++k) {
        asset.vehicleTemplateIndexArr.push_back(kShortCar);
        asset.vehiclePOSArr.push_back({2.4f, 0.0f, 2.0f});
        asset.vehicleROTArr.push_back({0.0f, 0.0f, 0.0f});
    }
    asset.hasCharactersInIt = true;
    asset.characterTemplateIndexArr = {0};
    asset.characterPOSArr = {{-0.4f, 0.0f, -4.8f}};
    asset.characterROTArr = {{0.0f, 90.0f, 0.0f}};
    // Two waypoints at x = -0.4 and 0.4, so the pedestrian keeps crossing the line x = 0 along
    // which the car drives out.
    asset.characterWPArr = {WaypointInfo{2, {{-0.4f, 0, -4.8f}, {0.4f, 0, -4.8f}}, {{}, {}}}};
    return asset;
}

// The revive comes only from a paid video; otherwise the offer stays until it is declined.
TEST_P(RewardedFlowsTest, ReviveOnlyWhenPaidAndDecliningLoses) {
    AddServices(GetParam().mode);
    UseLevel(0, AccidentLevel(1));
    SetProgress(1);
    OpenScene();
    MovementScript* car = Vehicles().at(0);
    Drive(*car, true);
    ASSERT_TRUE(StepUntil([&] { return car->hasHitTheGranny; }, 2.0));
    Seconds(0.3);
    // Without a ready video there may be no offer at all; the accident then loses the level
    // shortly afterwards. Only a behaviour that does not pay may go this way.
    if (!IsShown("Canvas/RevivePanel")) {
        EXPECT_FALSE(GetParam().pays);
        Seconds(1.2);
        EXPECT_TRUE(handler().levelFailed);
        return;
    }
    Click("Canvas/RevivePanel/Card/ReviveButton/Button");
    WatchVideo();
    // isRevive stays set while the offer is waiting for an answer, so only a paid video clears it
    // here.
    EXPECT_EQ(handler().isRevive, !GetParam().pays);
    EXPECT_EQ(IsShown("Canvas/RevivePanel"), !GetParam().pays);
    // Holds in both cases: an unpaid video does not lose the level by itself, only declining does.
    EXPECT_FALSE(handler().levelFailed);
    if (GetParam().pays) {
        return;
    }
    Click("Canvas/RevivePanel/Card/NoThanksButton");
    Seconds(1.2);
    EXPECT_TRUE(handler().levelFailed);
    EXPECT_TRUE(IsShown("Canvas/FailPanel"));
}

// The unlocked card's button goes on after a paid video; Later goes on without one.
TEST_P(RewardedFlowsTest, TheUnlockedCardGoesOnAfterTheVideoOrLater) {
    AddServices(GetParam().mode);
    // Eight of the nine steps are stored already, so this one win brings the ninth and opens the
    // unlocked card.
    platform::Prefs::SetFloat("NewEnv", 8 * EnvUnlockProgress::kStep);
    UseRow(3, 1);
    SetProgress(3);
    OpenScene();
    Win();
    ASSERT_TRUE(IsShown(kUnlockedCard + "ClaimButton"));
    Click(kUnlockedCard + "ClaimButton");
    WatchVideo();
    // The notice appears only when no video could be started, so its absence means that one ran.
    const bool videoShown = !IsShown(kCard + "NoVideoNotice");
    // Next is there if the video paid, or if there was none to show and the card went on at once.
    // After a video that ran without paying, the card still waits for Later.
    EXPECT_EQ(IsShown(kNext), GetParam().pays || !videoShown);
    if (!IsShown(kNext)) {
        Click(kUnlockedCard + "LaterButton");
        Seconds(0.5);
    }
    // Both ways end alike: Next and the badge are shown and the claim button is gone.
    EXPECT_TRUE(IsShown(kNext));
    EXPECT_TRUE(IsShown(kCard + "EnvUnlockedBadge"));
    EXPECT_FALSE(IsShown(kUnlockedCard + "ClaimButton"));
}

// Out of moves on a boss level: five more after a paid video, else the offer stays open.
TEST_P(RewardedFlowsTest, ExtraMovesOnlyWhenPaid) {
    AddServices(GetParam().mode);
    LevelData asset = LevelOf(
        {{kShortCar, -0.6f, 0.0f, 0.0f}, {kShortCar, 0.6f, 0.0f, 0.0f}, {1, 0.0f, 2.6f, 90.0f}});
    // One move for three vehicles: the first drive spends it while the lot is still occupied,
    // which opens the offer.
    asset.isBossLevel = true;
    asset.totalMoves = 1;
    UseLevel(10, asset);
    SetProgress(11);
    OpenScene();
    Click("Canvas/BossLevelPopup/Card/OkButton");
    Drive(*Vehicles().at(0), true);
    ASSERT_TRUE(
        StepUntil([&] { return IsShown("Canvas/RevivePanel/Card/ExtraMovesButton"); }, 3.0));
    Click("Canvas/RevivePanel/Card/ExtraMovesButton/Button");
    WatchVideo();
    // The single move is already spent, so a paid video gives 0 + 5 = 5 moves, not 6.
    EXPECT_EQ(level()->totalMoves, GetParam().pays ? 5 : 0);
    EXPECT_EQ(IsShown("Canvas/RevivePanel"), !GetParam().pays);
    EXPECT_EQ(handler().isRevive, !GetParam().pays);
    EXPECT_FALSE(handler().levelFailed);
}

// Under the sanitizers (the build with the sampled replay) one paying and one failing
// behaviour are enough: the others take the same paths.
#ifdef PARKINGJAM_SAMPLED_REPLAY
const AdCase kAdCases[] = {{AdSimulationMode::Fill, true}, {AdSimulationMode::Fail, false}};
#else
const AdCase kAdCases[] = {{AdSimulationMode::Fill, true},
                           {AdSimulationMode::NoFill, false},
                           {AdSimulationMode::Skip, true},
                           {AdSimulationMode::Fail, false}};
#endif

// Each case is named after its ad mode, so a failing run tells which behaviour broke.
INSTANTIATE_TEST_SUITE_P(EachAdBehaviour, RewardedFlowsTest, ::testing::ValuesIn(kAdCases),
                         [](const auto& info) {
                             return std::string(
                                 platform::ads::AdSimulationModeName(info.param.mode));
                         });

// The accident picture on the revive offer stands clear of the text above and the button below.
TEST_F(FlowsTest, TheRevivePictureLiesBetweenItsTextAndItsButton) {
    UseRow(2, 1);
    SetProgress(2);
    OpenScene();
    const std::string card = "Canvas/RevivePanel/Card/";
    // Panel and picture are switched on by hand, since no accident has happened in this level.
    engine.Find("Canvas/RevivePanel", true)->SetActive(true);
    engine.Find(card + "AccidentPicture", true)->SetActive(true);
    engine.StepFrames(1);
    auto rect = [&](const std::string& path) {
        return engine.Find(card + path, true)
            ->GetBehaviour<platform::RectTransform>()
            ->screenRect();
    };
    const platform::ScreenRect picture = rect("AccidentPicture");
    // Screen y grows downwards: the picture's top must not lie above the text's lower edge, nor
    // its lower edge below the top of either button.
    EXPECT_GE(picture.y, rect("ReviveText").y + rect("ReviveText").height);
    for (const std::string button : {"ReviveButton", "ExtraMovesButton"}) {
        EXPECT_LE(picture.y + picture.height, rect(button).y) << button;
    }
}

TEST_F(FlowsTest, ReviveWithOneVehicleLeftPutsItBackWithMoreRemovesAndCountsIt) {
    AddServices(AdSimulationMode::Fill);
    // Both rounds use the same level number; the data is replaced and the scene opened anew for
    // each.
    for (const int cars : {1, 2}) {
        SCOPED_TRACE(cars);
        UseLevel(0, AccidentLevel(cars));
        SetProgress(1);
        OpenScene();
        MovementScript* car = Vehicles().at(0);
        // Taken before the drive, to compare with the place where the revived car ends up.
        const glm::vec3 start = car->object().localPosition();
        Drive(*car, true);
        ASSERT_TRUE(StepUntil([&] { return IsShown("Canvas/RevivePanel"); }, 2.0));
        // As a paid video does.
        auto* revive = engine.Find("Canvas/RevivePanel")->GetBehaviour<ReviveController>();
        // Calls the reward directly, so the result does not hang on the timing of a video.
        revive->ReviveReward();
        Seconds(0.1);
        EXPECT_FALSE(handler().isRevive);
        EXPECT_FALSE(level()->flag);
        if (cars == 1) {
            // Taking away the only vehicle would leave nothing to play, so it goes back to its
            // start and nothing counts as parked.
            ASSERT_EQ(Vehicles().size(), 1u);
            EXPECT_NEAR(glm::distance(car->object().localPosition(), start), 0.0f, 0.05f);
            EXPECT_EQ(level()->vehiclesParked, 0);
        } else {
            // With another car left, the one that hit the pedestrian is taken out and counted as
            // parked, so the level can still be won. Its pointer is not used again in this branch.
            EXPECT_EQ(Vehicles().size(), 1u);
            EXPECT_EQ(level()->vehiclesParked, 1);
        }
    }
}

TEST_F(FlowsTest, AChallengeIsBoughtOnlyWithItsPriceAndReloadsAsThatChallenge) {
    struct Case {
        int coins;
        bool plays;
    };
    // Challenge 3 costs 200 * 3 + 200 = 800 coins: 799 is one short, 800 leaves exactly 0 and 1000
    // leaves 200.
    for (const Case c : {Case{799, false}, Case{800, true}, Case{1000, true}}) {
        SCOPED_TRACE(c.coins);
        // A bought challenge leaves its marks in the game manager and the record, so each round
        // starts from a fresh state.
        ResetAppState();
        // Progress 31 is far enough for challenge 3 to be unlocked, so that only the coins decide.
        SetProgress(31, c.coins);
        OpenScene();
        Click("Canvas/HUD/ChallengesButtonHolder/ChallengesButton");
        ASSERT_TRUE(IsShown("Canvas/ChallengePanel"));
        Click("Canvas/ChallengePanel/Card/Grid/Challenge3");
        EXPECT_EQ(record().Coins, c.plays ? c.coins - 800 : c.coins);
        EXPECT_EQ(IsShown("Canvas/ChallengePanel/Card/ChallengeToast"), !c.plays);
        if (!c.plays) {
            EXPECT_EQ(Text("Canvas/ChallengePanel/Card/ChallengeToast"),
                      "Not enough coins to play this challange");
            EXPECT_FALSE(GameManager::Instance().isChallangeLevel);
            // A refused purchase stays in the same scene, so there is no reload to check.
            continue;
        }
        engine.StepFrames(2);
        ASSERT_TRUE(StepUntil([&] { return Ready(); }, 3.0));
        EXPECT_TRUE(handler().IsChallenge());
        EXPECT_EQ(handler().ChallengeNumber(), 3);
        EXPECT_EQ(Text("Canvas/HUD/TopBar/LevelText"), "CHALLENGE #  3");
        Tarn_SaveLoad::EnsureProgressLoaded();
        // The price must still be gone after the reload, both in the record and on the HUD.
        EXPECT_EQ(record().Coins, c.coins - 800);
        EXPECT_EQ(Text("Canvas/HUD/TopBar/Coins/Count"), std::to_string(c.coins - 800));
    }
}

TEST_F(FlowsTest, TheChallengeListShowsLocksPricesAndClearedMarks) {
    // Stored once for all three cases. With progress 11 only challenge 1 is open, so there the
    // mark must show on a locked challenge.
    platform::Prefs::SetInt(ChallengeClearedKey(2), 1);
    struct Case {
        int parkingLevel;
        bool modeCompleted;
        int open;  // challenges 1..open are unlocked
    };
    // Progress 25 opens two challenges and 11 opens one; a completed mode opens all ten, even at
    // progress 3.
    for (const Case c : {Case{25, false, 2}, Case{11, false, 1}, Case{3, true, 10}}) {
        SCOPED_TRACE(c.parkingLevel);
        SetProgress(c.parkingLevel);
        record().ParkingJamModeCompleted = c.modeCompleted;
        OpenScene();
        for (int n = 1; n <= kChallengeLevelCount; ++n) {
            const std::string button =
                "Canvas/ChallengePanel/Card/Grid/Challenge" + std::to_string(n);
            // The panel is never opened here: its buttons are looked up while hidden and must
            // already be set up when the level starts.
            EXPECT_EQ(engine.Find(button, true)->GetBehaviour<platform::Button>()->interactable(),
                      n <= c.open)
                << n;
            EXPECT_EQ(engine.Find(button + "/Lock", true)->activeSelf(), n > c.open) << n;
            // The prices run from 400 for challenge 1 to 2200 for challenge 10.
            EXPECT_EQ(Text(button + "/PriceTag/Price"), std::to_string(200 * n + 200));
            EXPECT_EQ(engine.Find(button + "/ClearedMark", true)->activeSelf(), n == 2) << n;
        }
    }
}

TEST_F(FlowsTest, WinningLevelEightAchievesTaskZeroOnce) {
    UseRow(8, 1);
    // The win moves the progress on to level 9, so that level gets data as well.
    UseRow(9, 1);
    SetProgress(8);
    OpenScene();
    Win();
    EXPECT_TRUE(record().taskCompleted[0]);
    EXPECT_EQ(record().ParkingLevel, 9);
    Click(kCard + "Buttons/LevelCompleteButtons/ReplayButton");
    engine.StepFrames(2);
    ASSERT_TRUE(StepUntil([&] { return Ready(); }, 3.0));
    engine.StepFrames(2);
    // Replay must play level 8 again although the record already stands at 9.
    EXPECT_EQ(handler().levelNum, 8);
    Win();
    // Counts all the flags, so a second win that achieved some other task would show up here.
    int achieved = 0;
    for (bool done : record().taskCompleted) {
        achieved += done ? 1 : 0;
    }
    EXPECT_EQ(achieved, 1);
    EXPECT_TRUE(record().taskCompleted[0]);
    // The table of the other tasks; a level between them achieves nothing.
    const int levels[8] = {8, 15, 23, 30, 37, 45, 53, 60};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(TaskOfLevel(levels[k]), k);
    }
    EXPECT_EQ(TaskOfLevel(9), std::nullopt);
}

// A challenge win pays 200 n + 600, marks the challenge cleared and tests the task of the next
// normal level, which it does not advance.
TEST_F(FlowsTest, AChallengeWinPaysMarksClearedAndTestsTheNextNormalLevel) {
    // UseRow subtracts 1 to get the asset, so the 1 added here makes it store exactly the first
    // challenge asset.
    UseRow(kFirstChallengeAsset + 1, 1);  // challenge 1
    SetProgress(15, 100);
    // Set before the scene opens, which decides from these two values whether to build a challenge
    // or the normal level.
    GameManager::Instance().isChallangeLevel = true;
    GameManager::Instance().CurrentChallangeLevel = 1;
    OpenScene();
    // The introduction card is closed first, as it would be in play, before any car is driven.
    Click("Canvas/ChallengeIntro/Card/IntroOkButton");
    Win();
    // Challenge 1 pays 200 * 1 + 600 = 800 on top of the 100 coins held before.
    EXPECT_EQ(record().Coins, 100 + 800);
    EXPECT_EQ(record().ParkingLevel, 15);
    // Level 15, the next normal level, belongs to task 1, which the challenge win achieves without
    // moving the progress on.
    EXPECT_TRUE(record().taskCompleted[1]);
    EXPECT_EQ(platform::Prefs::GetInt(ChallengeClearedKey(1)), 1);
    EXPECT_TRUE(IsShown(kCard + "Buttons/ChallengeCompleteButtons/ChallengeAgainButton"));
}

TEST_F(FlowsTest, TheNinthWinUnlocksTheNextPlaceWhichTheNextLevelUses) {
    // Seven steps are stored. The win of level 4 makes eight, about 88.88, and the win of level 5
    // is the ninth, which unlocks the next place.
    platform::Prefs::SetFloat("NewEnv", 7 * EnvUnlockProgress::kStep);
    UseRow(4, 1);
    UseRow(5, 1);
    UseRow(6, 1);
    SetProgress(4);
    OpenScene();
    Win();
    EXPECT_NEAR(platform::Prefs::GetFloat("NewEnv"), 88.88f, 0.01f);
    EXPECT_EQ(record().currentEnv, 0);
    EXPECT_TRUE(IsShown(kNext));
    EXPECT_FALSE(IsShown(kUnlockedCard + "ClaimButton"));
    // The bar runs from 0 to 1, so a stored 88.88 shows as about 0.8888; the tolerance is wide
    // enough for a bar that has not quite arrived.
    EXPECT_NEAR(
        engine.Find(kCard + "EnvProgress/EnvBar")->GetBehaviour<platform::Slider>()->value(),
        0.8888f, 0.06f);
    Next();
    // Started only after the first win, so the messages checked below come from the unlocking win
    // and the claim.
    platform::LogCapture log;
    Win();
    // Unlocking sets the progress back to exactly 0 and moves the place on in both the preference
    // and the record.
    EXPECT_EQ(platform::Prefs::GetFloat("NewEnv"), 0.0f);
    EXPECT_EQ(platform::Prefs::GetInt("CurrentEnv"), 1);
    EXPECT_EQ(record().currentEnv, 1);
    EXPECT_FALSE(IsShown(kNext));
    ASSERT_TRUE(IsShown(kUnlockedCard + "ClaimButton"));
    // No ad service: the notice, and on at once.
    Click(kUnlockedCard + "ClaimButton");
    EXPECT_TRUE(IsShown(kCard + "NoVideoNotice"));
    EXPECT_TRUE(IsShown(kNext));
    // The coins counted while the card was away show their end.
    EXPECT_EQ(Text(kCard + "TotalCoinsText"), std::to_string(record().Coins));
    EXPECT_TRUE(IsShown(kCard + "EnvUnlockedBadge"));
    EXPECT_FALSE(IsShown(kCard + "EnvProgress"));
    EXPECT_TRUE(log.Contains("1 No Video"));
    EXPECT_TRUE(log.Contains("3 No Video"));
    EXPECT_TRUE(log.Contains("Temp = "));
    Next();
    // The patch of the new level shows the second variant of its scenery.
    platform::SceneObject* patch = level()->envGO.get();
    // Stops the test before the patch is used, in case the new level has no scenery.
    ASSERT_NE(patch, nullptr);
    // Place 1 selects Variant1, and the variant of the place before must be off.
    EXPECT_TRUE(patch->Find("Variant1")->activeSelf());
    EXPECT_FALSE(patch->Find("Variant0")->activeSelf());
}

TEST_F(FlowsTest, OnTheLastPlaceTheBarIsHiddenAtOnceAndStillCounts) {
    // Places are numbered 0 to 9, so 9 has no successor. The stored 200 is far beyond a full bar,
    // and one more win only adds a step: 200 + 11.11 = 211.11, without a reset.
    platform::Prefs::SetInt("CurrentEnv", 9);
    platform::Prefs::SetFloat("NewEnv", 200.0f);
    UseRow(2, 1);
    SetProgress(2);
    OpenScene();
    // Win is not used here because it waits after the panel opens, while the bar has to be hidden
    // at that very moment.
    for (MovementScript* vehicle : Vehicles()) {
        Drive(*vehicle, true);
    }
    platform::LogCapture log;
    ASSERT_TRUE(StepUntil([&] { return IsShown("Canvas/CompletePanel"); }, 20.0));
    EXPECT_TRUE(log.Contains("curr env is > length"));
    EXPECT_FALSE(IsShown(kCard + "EnvProgress"));
    EXPECT_TRUE(IsShown(kNext));
    Seconds(2.5);
    EXPECT_NEAR(platform::Prefs::GetFloat("NewEnv"), 211.11f, 0.01f);
    EXPECT_EQ(platform::Prefs::GetInt("CurrentEnv"), 9);
}

// Stored values out of range are brought inside with a warning and the game goes on.
TEST_F(FlowsTest, OutOfRangeStoredValuesAreKeptInside) {
    struct Case {
        float newEnv;
        int currentEnvKey;
        int currentEnv;
        float expectedNewEnv;  // after one win
        int expectedRecordEnv;
    };
    // Progress that is negative or far too large restarts at 0, so one win gives 11.11. The stored
    // place and the record's place are corrected separately: a key of 42 becomes 9 while the
    // record stays at 0, and a record of 99 becomes 9.
    const Case cases[] = {
        {-5.0f, 0, 0, 11.11f, 0}, {1.0e9f, 0, 0, 11.11f, 0}, {0.0f, -3, 0, 11.11f, 0},
        {0.0f, 42, 0, 11.11f, 0}, {0.0f, 0, 99, 11.11f, 9},
    };
    UseRow(2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.newEnv << " " << c.currentEnvKey << " " << c.currentEnv);
        platform::Prefs::SetFloat("NewEnv", c.newEnv);
        platform::Prefs::SetInt("CurrentEnv", c.currentEnvKey);
        SetProgress(2);
        record().currentEnv = c.currentEnv;
        // Started before the scene opens, so a warning counts whether it comes during loading or
        // at the win.
        platform::LogCapture log;
        OpenScene();
        ASSERT_TRUE(Ready());
        Win();
        EXPECT_GE(log.CountOf(platform::LogLevel::Warning), 1u);
        EXPECT_NEAR(platform::Prefs::GetFloat("NewEnv"), c.expectedNewEnv, 0.01f);
        EXPECT_EQ(CheckedCurrentEnv(), c.expectedRecordEnv);
        EXPECT_EQ(record().currentEnv, c.expectedRecordEnv);
        const int keptKey = std::clamp(c.currentEnvKey, 0, 9);
        EXPECT_EQ(platform::Prefs::GetInt("CurrentEnv"), keptKey);
        EXPECT_TRUE(IsShown(kNext));
    }
    // Challenge numbers are kept within 1 to 10: 0 and -4 become 1 and 11 becomes 10, with exactly
    // one warning each.
    for (const int bad : {0, 11, -4}) {
        platform::LogCapture log;
        EXPECT_EQ(CheckedChallengeNumber(bad), bad < 1 ? 1 : 10);
        EXPECT_EQ(log.CountOf(platform::LogLevel::Warning), 1u);
    }
}

TEST_F(FlowsTest, LevelThirtysWinOffersLotManagementWhileItIsLocked) {
    UseRow(30, 1);
    SetProgress(30);
    // Set explicitly, because the popup is offered only while the mode is still locked.
    record().isLotManagementUnlocked = false;
    OpenScene();
    Win();
    ASSERT_TRUE(IsShown("Canvas/NewModePopup"));
    Click("Canvas/NewModePopup/Card/PlayModeButton");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "LotManagementAStar");
}

// Each fade starts from the glow it finds: in, out, and in again from dark stays dark.
TEST_F(FlowsTest, TheGlowFadesInAndOutFromWhatItFinds) {
    platform::SceneObject* lamp = engine.CreateObject("Lamp");
    auto* mesh = lamp->AddBehaviour<platform::MeshRenderer>();
    mesh->emissionColor = platform::Color(0.8f, 0.4f, 0.0f, 1.0f);
    auto* glow = lamp->AddBehaviour<HalloweenEmission>();
    glow->material = mesh;
    struct Step {
        double seconds;
        float red;
    };
    // One frame for the new behaviours to start before the fade is timed.
    engine.StepFrames(1);
    // The fade in takes about a second: after 0.5 s red is at half of 0.8, and after 1.1 s in all
    // it has reached 0.8 and stays there.
    for (const Step step : {Step{0.5, 0.4f}, Step{0.6, 0.8f}}) {
        Seconds(step.seconds);
        EXPECT_NEAR(mesh->emissionColor.r, step.red, 0.03f);
    }
    glow->StopEmission();
    // The same timing downwards: from 0.8 to 0.4 after half a second, then to 0.
    for (const Step step : {Step{0.5, 0.4f}, Step{0.6, 0.0f}}) {
        Seconds(step.seconds);
        EXPECT_NEAR(mesh->emissionColor.r, step.red, 0.03f);
    }
    // The glow found now is 0, so the fade has 0 as its goal; the earlier 0.8 is not remembered.
    glow->StartEmission();
    Seconds(1.2);
    EXPECT_EQ(mesh->emissionColor.r, 0.0f);
}

}  // namespace
}  // namespace parkingjam::testing
