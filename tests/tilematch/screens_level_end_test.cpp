/*
 * Drives the win, lose and pause screens of the "EndScreens" scene and checks what they show,
 * store, pay and load. The scene tests share one path: set the stored state, load the scene, open
 * a screen by a direct call, advance time with Seconds, then click objects by name and compare.
 * Config, the preferences, the time scale and the ad callback are static and outlive a scene load,
 * so the looping tests set or clear what the next case depends on. Many waits are chosen to end
 * between two steps of a reveal, so changing an animation time can break a test even if the final
 * picture is the same.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/tilematch/screens_fixture.h"
#include "tilematch/screens/win_popup.h"

namespace tilematch::testing {
namespace {

using platform::ads::AdSimulationMode;

// The slider values sit in pairs on both sides of a zone border, for example 0.113 pays 2 and
// 0.114 pays 3. On the right-hand side the change from 4 to 3 is only held to lie between 0.6 and
// 0.76.
TEST(WinRewardTest, TheSliderZonesAndTheStarTable) {
    const struct {
        float v;
        int multiplier;
    } zones[] = {{0.0f, 2},   {0.113f, 2}, {0.114f, 3}, {0.239f, 3}, {0.24f, 4},
                 {0.399f, 4}, {0.4f, 5},   {0.599f, 5}, {0.6f, 4},   {0.76f, 3},
                 {0.885f, 3}, {0.886f, 2}, {1.0f, 2}};
    for (const auto& zone : zones) {
        EXPECT_EQ(RewardMultiplierAt(zone.v), zone.multiplier) << zone.v;
    }
    // Indexed by star count. The last entry stands for four stars, one more than the table pays
    // for, and expects no coins.
    const int coins[] = {0, 2, 3, 5, 0};
    for (int stars = 0; stars <= 4; ++stars) {
        EXPECT_EQ(WinCoinReward(stars), coins[stars]) << stars;
    }
}

// A win records the better star count, moves the chest by the change (down on a worse replay)
// and pays its claim once.
TEST_F(ScreensTest, AWinRecordsStarsMovesTheChestAndPaysOnce) {
    // The chest moves by the new stars minus the stored ones, with -1 counting as zero: 7 + (1 -
    // 3) = 5. From 14 a first win with three stars would give 17, which is stored as 15. The
    // payment follows the stars of this run, so the worse replay still pays 2 while the level
    // keeps its 3.
    const struct {
        int storedBefore;  // -1: never won
        int chestBefore;
        int stars;
        int storedAfter;
        int chestAfter;
        int paid;
        const char* claimText;
    } cases[] = {
        {-1, 4, 3, 3, 7, 5, "+5"},    // first win with three stars
        {3, 7, 1, 3, 5, 2, "+2"},     // a worse replay lowers the chest counter
        {-1, 14, 3, 3, 15, 5, "+5"},  // the counter is stored capped
        {-1, 0, 0, 0, 0, 0, "+0"},    // no star, nothing paid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.storedBefore) + " -> " + std::to_string(c.stars));
        platform::Prefs::DeleteAll();
        Config::ResetForTesting();
        // Set after the reset, so the case runs on the fixture's `now` whatever the reset did to
        // the clock.
        Config::clockForTesting = [this] { return now; };
        // With -1 nothing is written, which keeps "never won" apart from a stored result of zero
        // stars.
        if (c.storedBefore >= 0) {
            Config::SetLevelStar(8, c.storedBefore);
        }
        Config::SetChestCountStar(c.chestBefore);
        Config::SetCoin(100);
        Load("EndScreens");
        screens.win->ShowWinPopup(8, c.stars);
        Seconds(1.0);
        EXPECT_EQ(Config::LevelStar(8), c.storedAfter);
        EXPECT_EQ(Config::GetChestCountStar(), c.chestAfter);
        EXPECT_EQ(TextOf("BtnClaim"), c.claimText);
        Click("BtnClaim");
        EXPECT_EQ(Config::GetCoin(), 100 + c.paid);
        // The handlers are called directly, past the button, so it is their own guard against a
        // second claim that is tested and not just a hidden or locked button. The long wait gives
        // a delayed payment time to show up in the balance.
        screens.win->TouchClaim();
        screens.win->TouchClaimxReward();
        Seconds(8.0);
        EXPECT_EQ(Config::GetCoin(), 100 + c.paid) << "a second claim paid";
    }
}

TEST_F(ScreensTest, TheWinScreenRevealsOnItsTimelineAndLeaves) {
    engine.scenes().Register("Play", -1, [](platform::Engine&) {});
    Load("EndScreens");
    screens.win->ShowWinPopup(3, 2);
    EXPECT_TRUE(IsShown("WinPopup/LockGroup"));
    EXPECT_FALSE(IsShown("RewardPanel"));
    // The waits add up from the moment the popup opens: the card is there at 0.15 s, both claim
    // buttons at 0.45 s, Next Level and Home at 0.7 s.
    Seconds(0.15);
    EXPECT_TRUE(IsShown("RewardPanel"));
    EXPECT_FALSE(IsShown("LockGroup"));
    EXPECT_FALSE(IsShown("BtnClaimGroup"));
    Seconds(0.3);
    EXPECT_TRUE(IsShown("BtnClaimGroup"));
    EXPECT_TRUE(IsShown("BtnClaimXGroup"));
    EXPECT_FALSE(IsShown("BtnNextLevelGroup"));
    Seconds(0.25);
    EXPECT_TRUE(IsShown("BtnNextLevelGroup"));
    EXPECT_TRUE(IsShown("WinPopup/ActionPanel/BtnHomeGroup"));
    Click("BtnNextLevel");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "Play");
}

// Once the reward card has shown, the glow behind its stars turns steadily, and the Next Level
// button breathes once its own pop-in is over.
TEST_F(ScreensTest, TheWinScreensGlowTurnsAndItsNextButtonBreathes) {
    Load("EndScreens");
    screens.win->ShowWinPopup(3, 3);
    Seconds(0.8);
    platform::SceneObject* card = engine.Find("RewardPanel");
    ASSERT_NE(card, nullptr);
    const platform::SceneObject* glow = card->FindInChildren("BackLight");
    ASSERT_NE(glow, nullptr);
    const float before = glow->localEulerAngles().z;
    Seconds(0.5);
    // Adding 360 before the remainder keeps the difference positive when the angle wraps: from 350
    // to 35 gives 35 - 350 + 360 = 45. Turning 45 degrees in half a second is a speed of 90
    // degrees per second.
    const float turned = std::fmod(glow->localEulerAngles().z - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 45.0f, 2.0f);
    float largest = 0.0f;
    // The scale goes up and down, so one sample could fall anywhere in the cycle. The peak over 30
    // frames shows both that the button grows and that it stays within its limit.
    for (int frame = 0; frame < 30; ++frame) {
        engine.StepFrames(1);
        largest = std::max(largest, engine.Find("BtnNextLevel")->localScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_LE(largest, 1.11f);
}

// The multiplied claim pays the multiplier shown when it was pressed, once, only when a video
// paid; otherwise the plain claim is still there. No mode leaves the screen blocked.
TEST_F(ScreensTest, TheMultipliedClaimPaysOnlyWhenAVideoPaid) {
    const struct {
        AdSimulationMode mode;
        bool pays;
    } cases[] = {{AdSimulationMode::Fill, true},
                 {AdSimulationMode::Skip, true},  // the primary network pays before the skip
                 {AdSimulationMode::NoFill, false},
                 {AdSimulationMode::Fail, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::ads::AdSimulationModeName(c.mode));
        StartAds(c.mode);
        Config::SetCoin(100);
        Load("EndScreens");
        screens.win->ShowWinPopup(8, 3);
        Seconds(1.0);
        Click("BtnClaimX");
        // Read before time moves on, so it is the value at the moment of the press. Three stars
        // are worth 5 coins, so a multiplier of 4 must end at 100 + 5 * 4 = 120.
        const int multiplier = screens.win->xReward;
        Seconds(10.0);
        EXPECT_FALSE(IsShown("WinPopup/LockGroup"));
        EXPECT_EQ(Config::GetCoin(), c.pays ? 100 + 5 * multiplier : 100);
        EXPECT_EQ(IsShown("BtnClaimGroup"), !c.pays);
        if (!c.pays) {
            EXPECT_EQ(NotificationPopup::lastNotification(), "No video available");
        }
        // The balance is checked again after a second wait, to catch a payment that arrives twice.
        Seconds(10.0);
        EXPECT_EQ(Config::GetCoin(), c.pays ? 100 + 5 * multiplier : 100) << "paid twice";
        // The ads object and the static callback are both cleared by hand, or the next case could
        // start with this case's ads and a handler meant for the old screen. The extra frame lets
        // the destruction take effect before StartAds runs again.
        engine.Destroy(engine.Find("Ads"));
        engine.StepFrames(1);
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }
}

TEST_F(ScreensTest, ARevivePerLevelForCoinsThenOnlyRestartOrHome) {
    int revives = 0;
    Load("EndScreens");
    screens.lose->onRevive = [&revives] { ++revives; };
    // One coin short of the price, which is 100: further down, 250 coins become 150.
    Config::SetCoin(99);
    screens.lose->ShowLosePopup(5, false);
    Seconds(0.5);
    EXPECT_TRUE(IsShown("RevivePanel"));
    Click("BtnContinueCoin");
    EXPECT_EQ(revives, 0) << "99 coins are not enough";
    EXPECT_EQ(Config::GetCoin(), 99);
    EXPECT_TRUE(IsShown("RevivePanel"));
    Config::SetCoin(250);
    Click("BtnContinueCoin");
    // A second press at once, before the popup has closed, must neither revive again nor take
    // another 100 coins.
    Click("BtnContinueCoin");
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(Config::GetCoin(), 150);
    Seconds(1.0);
    EXPECT_FALSE(IsShown("LosePopup"));

    // The second loss of the level: no offer, restart at once, home two seconds later.
    screens.lose->ShowLosePopup(5, true);
    // Passing true skips the offer, and this is checked before any time passes, so the panel may
    // not even flash up.
    EXPECT_FALSE(IsShown("RevivePanel"));
    EXPECT_TRUE(IsShown("LoseActionPanel"));
    Seconds(0.15);
    EXPECT_TRUE(IsShown("BtnRestartGroup"));
    EXPECT_FALSE(IsShown("LoseActionPanel/BtnHomeGroup"));
    Seconds(2.1);
    EXPECT_TRUE(IsShown("LoseActionPanel/BtnHomeGroup"));
    // The full path is needed because the win and pause screens of the same scene have home
    // buttons too.
    Click("LoseActionPanel/BtnHomeGroup/BtnHome");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "Menu");
}

TEST_F(ScreensTest, NoThanksLeadsToRestart) {
    engine.scenes().Register("Play", -1, [](platform::Engine&) {});
    Load("EndScreens");
    screens.lose->ShowLosePopup(5, false);
    Seconds(2.0);
    EXPECT_FALSE(IsShown("BtnNoThanksGroup")) << "no-thanks waits 2.5 s after the coin button";
    Seconds(1.0);
    Click("BtnNoThanks");
    // The choice is recorded by the press itself, while the panel is only required to be gone a
    // second later.
    EXPECT_EQ(screens.lose->rewardAction, REWARD_ACTION::CLOSE);
    Seconds(1.0);
    EXPECT_FALSE(IsShown("RevivePanel"));
    EXPECT_FALSE(IsShown("BtnNoThanksGroup"));
    Click("BtnRestart");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "Play");
}

TEST_F(ScreensTest, TheVideoReviveRevivesOnlyWhenAVideoPaid) {
    const struct {
        AdSimulationMode mode;
        bool revives;
    } cases[] = {{AdSimulationMode::Fill, true},
                 {AdSimulationMode::Skip, true},
                 {AdSimulationMode::NoFill, false},
                 {AdSimulationMode::Fail, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::ads::AdSimulationModeName(c.mode));
        // A paid revive leaves the daily key behind. Without clearing it, the NoFill case would
        // find the key written by an earlier case and its check for a missing key would fail.
        platform::Prefs::DeleteAll();
        StartAds(c.mode);
        int revives = 0;
        Load("EndScreens");
        screens.lose->onRevive = [&revives] { ++revives; };
        screens.lose->ShowLosePopup(5, false);
        Seconds(0.5);
        Click("BtnContinueVideo");
        Seconds(10.0);
        EXPECT_EQ(revives, c.revives ? 1 : 0);
        EXPECT_EQ(platform::Prefs::HasKey(std::string(keys::kDailyFreeRevive)), c.revives);
        EXPECT_FALSE(IsShown("LosePopup/LockGroup"));
        if (!c.revives) {
            EXPECT_EQ(NotificationPopup::lastNotification(), "Revive Fail!");
            EXPECT_TRUE(IsShown("RevivePanel")) << "the offer stays";
        }
        engine.Destroy(engine.Find("Ads"));
        engine.StepFrames(1);
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }
}

// The pause screen shows its panel, then its close button; its switches persist at once and its
// rate button opens the rate screen half a second later.
TEST_F(ScreensTest, ThePauseScreenRevealsItsCloseButtonAndItsSwitchesPersist) {
    Load("EndScreens");
    screens.pause->OpenPausePopup(4);
    EXPECT_TRUE(IsShown("PausePopup/LockGroup"));
    // Measured from opening, nothing is shown at 0.05 s, the panel is there at 0.15 s, and by 0.35
    // s the close button has appeared and the lock is gone.
    Seconds(0.05);
    EXPECT_FALSE(IsShown("PausePanel"));
    Seconds(0.1);
    EXPECT_TRUE(IsShown("PausePanel"));
    EXPECT_FALSE(IsShown("BtnCloseGroup"));
    Seconds(0.2);
    EXPECT_TRUE(IsShown("BtnCloseGroup"));
    EXPECT_FALSE(IsShown("PausePopup/LockGroup"));
    // The pointer to the Config member lets one loop compare the value in memory with the stored
    // one. Both switches must be on at the start, since the first click is expected to turn them
    // off.
    const struct {
        const char* button;
        const char* key;
        bool* value;
    } switches[] = {{"PausePanel/BtnSoundGroup/BtnSound", "sound", &Config::isSound},
                    {"PausePanel/BtnMusicGroup/BtnMusic", "music", &Config::isMusic}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.key);
        Click(s.button);
        EXPECT_FALSE(*s.value);
        // The default is the opposite of the expected value, so a key that was never written
        // returns 1 and fails the check. The check after the second click does the same with 0.
        EXPECT_EQ(platform::Prefs::GetInt(s.key, 1), 0);
        EXPECT_TRUE(IsShown(std::string(s.button) + "/Off"));
        Click(s.button);
        EXPECT_TRUE(*s.value);
        EXPECT_EQ(platform::Prefs::GetInt(s.key, 0), 1);
    }
    Click("PausePanel/BtnRateGroup/BtnRate");
    Seconds(0.3);
    EXPECT_FALSE(IsShown("RatePopup"));
    Seconds(0.5);
    EXPECT_TRUE(IsShown("RatePopup"));
}

TEST_F(ScreensTest, PauseResumesRestartsOrGoesHomeAtFullSpeed) {
    engine.scenes().Register("Play", -1, [](platform::Engine&) {});
    const struct {
        const char* button;
        const char* scene;
        // Resuming calls onUnPause once. Restart and Home leave the scene instead and must not
        // call it.
        int unpauses;
    } cases[] = {{"BtnContinue", "EndScreens", 1},
                 {"BtnClose", "EndScreens", 1},
                 {"PausePanel/BtnRestartGroup/BtnRestart", "Play", 0},
                 {"PausePanel/BtnHomeGroup/BtnHome", "Menu", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        int unpauses = 0;
        Load("EndScreens");
        screens.pause->onUnPause = [&unpauses] { ++unpauses; };
        // The game is stopped before the screen opens, as in a real pause, so the popup has to
        // reveal its buttons even so. Each way out must bring the time scale back to 1.
        platform::Time::setTimeScale(0.0f);
        screens.pause->OpenPausePopup(4);
        Seconds(0.5);
        Click(c.button);
        // The first press may already have removed the button, so the second is made only while it
        // is still on screen.
        if (IsShown(c.button)) {
            Click(c.button);  // a second press while closing changes nothing
        }
        Seconds(1.0);
        EXPECT_EQ(engine.activeSceneName(), c.scene);
        EXPECT_EQ(unpauses, c.unpauses);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_FALSE(IsShown("PausePopup"));
    }
}

}  // namespace
}  // namespace tilematch::testing
