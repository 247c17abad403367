/*
 * Checks the menu side of the tile game: first the wheel and chest draws as plain functions fed
 * with chosen numbers, then whole screens through the ScreensTest fixture. A screen test seeds
 * Config or the key-value store, loads a scene, steps engine time until the animated reveal is
 * over, clicks objects by name and reads back texts, visibility and stored values. Config, the
 * store, the recorded links and the video callback are shared by name rather than owned by a
 * scene, so cases in a loop reset what they would otherwise inherit. Calendar time is the
 * fixture's `now`, which is moved by hand and separately from the engine seconds.
 */
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "services/open_url.h"
#include "shell/progress/colour_blind_mode.h"
#include "tests/tilematch/screens_fixture.h"
#include "tilematch/menu/level_popup.h"
#include "tilematch/menu/menu_manager.h"
#include "tilematch/menu/spin_popup.h"
#include "tilematch/menu/star_chest.h"
#include "tilematch/screens/rate_popup.h"

namespace tilematch::testing {
namespace {

using platform::ads::AdSimulationMode;

// Shares of the wheel's places over evenly spread draws.
std::vector<double> PlaceShares(const std::vector<float>& weights, int draws) {
    // Nine slots for places 0 to 7 and one spare, so a draw that wrongly lands on 8 shows up as a
    // share instead of writing past the end.
    std::vector<double> shares(9, 0.0);
    for (int i = 0; i < draws; ++i) {
        // Each draw sits in the middle of its slice, so u never equals 0 or 1: with 100000 draws
        // it runs from about 0.000005 to 0.999995. The shares are therefore the same on each run,
        // with no random source involved.
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(draws);
        shares[WheelIndexForResult(RandomPercentage(weights, u))] += 1.0 / draws;
    }
    return shares;
}

// The eight weights add up to 100, so the shares are simply weight / 100. The 30 at the end of the
// list must come out at place 0 and the seven 10s at places 1 to 7, which is why a list of weights
// cannot be read as if its first entry belonged to place 0.
TEST(SpinDrawTest, TheLastWeightLandsOnPlaceZero) {
    const std::vector<double> shares = PlaceShares({10, 10, 10, 10, 10, 10, 10, 30}, 100000);
    EXPECT_NEAR(shares[0], 0.3, 1e-3);
    for (int place = 1; place <= 7; ++place) {
        EXPECT_NEAR(shares[place], 0.1, 1e-3) << place;
    }
    // Exact comparison is right here: a slot that was never added to still holds the 0.0 it
    // started with.
    EXPECT_EQ(shares[8], 0.0);
}

// With one weight the result is 0 while u stays within weight / 100 and 1 above it: for weight 30,
// u = 0.29 gives 0 and u = 0.31 gives 1. Weight 0 with u = 0 still gives 0, so the lower edge
// belongs to the weight.
TEST(SpinDrawTest, ASingleWeightIsAChanceOfMissing) {
    const struct {
        float weight;
        float u;
        int result;
    } cases[] = {{30, 0.29f, 0}, {30, 0.31f, 1}, {0, 0.0f, 0}, {0, 0.001f, 1}, {100, 0.99f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(RandomPercentage({c.weight}, c.u), c.result) << c.weight << " " << c.u;
    }
    // An empty list must answer 0 instead of reading a weight that is not there.
    EXPECT_EQ(RandomPercentage({}, 0.5f), 0);
    // Result 8 folds back to place 0, while a result such as 3 keeps its number.
    EXPECT_EQ(WheelIndexForResult(8), 0);
    EXPECT_EQ(WheelIndexForResult(3), 3);
}

// The chest draw takes its random source as an argument, so two lambdas pin each draw to one end
// of its range. The upper bound is exclusive, hence `high - 1`: the coins run from 50 to 99, and a
// changed range fails at one end or the other.
TEST(ChestDrawTest, ItemsDrawnAsNoneAreNotListed) {
    auto lowest = [](int low, int) { return low; };
    auto highest = [](int, int high) { return high - 1; };
    // With the lowest draws the optional items come out as none and are left out of the list
    // altogether, so a chest that is not full holds the coins alone.
    const auto none = DrawChestRewards(false, lowest);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].shopItemType, SHOPITEM::COIN);
    EXPECT_EQ(none[0].countItem, 50);
    const auto full = DrawChestRewards(true, lowest);
    ASSERT_EQ(full.size(), 2u) << "a full chest always holds a suggest";
    EXPECT_EQ(full[1].shopItemType, SHOPITEM::SUGGEST);
    EXPECT_EQ(full[1].countItem, 1);
    const auto most = DrawChestRewards(true, highest);
    ASSERT_EQ(most.size(), 4u);
    EXPECT_EQ(most[0].countItem, 99);
    EXPECT_EQ(most[2].countItem, 2);
}

TEST_F(ScreensTest, TheLoadingSceneSendsANewPlayerStraightToPlay) {
    // An empty builder is enough, because only the name of the scene that becomes active is
    // checked.
    engine.scenes().Register("Play", -1, [](platform::Engine&) {});
    const struct {
        int storedLevel;  // 0: fresh install
        const char* scene;
    } cases[] = {{0, "Play"}, {1, "Play"}, {6, "Menu"}, {1500, "Menu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        platform::Prefs::DeleteAll();
        // The values in memory must go as well as the stored ones, or the level of the previous
        // case could decide the scene of the next.
        Config::ResetForTesting();
        if (c.storedLevel > 0) {
            // Written straight to the store, as an earlier session would have left it. For case 0
            // the key stays absent, which is different from a stored 0.
            platform::Prefs::SetInt(std::string(keys::kCurrLevel), c.storedLevel);
        }
        Load("LoadScene");
        Seconds(0.3);
        // Still on the loading scene after 0.3 s: the switch has to come between this point and
        // 0.8 s.
        EXPECT_EQ(engine.activeSceneName(), "LoadScene");
        Seconds(0.5);
        EXPECT_EQ(engine.activeSceneName(), c.scene);
    }
}

TEST_F(ScreensTest, TheMenuRevealsItsButtonsOnItsTimeline) {
    Config::SetCurrLevel(7);
    Load("Menu");  // two frames
    EXPECT_EQ(TextOf("LevelText"), "Level: 7");
    const struct {
        const char* name;
        double shownAt;
    } order[] = {{"BtnSettingGroup", 0.1}, {"CoinGroup", 0.1},    {"BtnShopGroup", 0.3},
                 {"BtnSpinGroup", 0.3},    {"Logo", 0.45},        {"BtnLevelGroup", 0.5},
                 {"BtnChestGroup", 0.5},   {"BtnPlayGroup", 0.75}};
    // Loading has already run two frames of 1/60 s, so the clock starts there and the sample times
    // count from the load.
    double elapsed = 2.0 / 60.0;
    for (const double sample : {0.06, 0.14, 0.34, 0.48, 0.54, 0.8}) {
        // Steps only the difference to the next sample: the first step is 0.06 - 0.033, about
        // 0.027 s. Samples keep at least 0.02 s, more than one frame, away from each reveal time,
        // so rounding to whole frames cannot flip an expectation.
        Seconds(sample - elapsed);
        elapsed = sample;
        for (const auto& step : order) {
            EXPECT_EQ(IsShown(step.name), step.shownAt < sample) << step.name << " at " << sample;
        }
    }
}

TEST_F(ScreensTest, PlayFromTheMenuPlaysTheStoredLevelAndHomeLeavesForTheHub) {
    engine.scenes().Register("Play", -1, [](platform::Engine&) {});
    Config::SetCurrLevel(4);
    // Left over on purpose from a pick in the level list. Play must clear it, or the picked level
    // would be taken for the stored one.
    Config::isSelectLevel = true;
    Load("Menu");
    Seconds(1.0);
    Click("BtnPlay");
    Seconds(0.5);
    EXPECT_EQ(engine.activeSceneName(), "Play");
    EXPECT_FALSE(Config::isSelectLevel);
    Load("Menu");
    Seconds(1.0);
    Click("BtnHome");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "MainMenu");
}

TEST_F(ScreensTest, TheLevelListPlaysUnlockedLevelsOnly) {
    engine.scenes().Register("Play", -1, [](platform::Engine&) {});
    Config::SetCurrLevel(6);
    Config::SetLevelStar(2, 3);
    Config::SetLevelStar(5, 1);
    Load("Menu");
    Seconds(1.0);
    Click("BtnLevel");
    Seconds(0.5);
    // The sum of the stars stored above, 3 + 1.
    EXPECT_EQ(TextOf("StarsPill/Stars"), "4/3000");
    EXPECT_TRUE(IsShown("BtnLevelCloseGroup"));
    int playable = 0, locked = 0;
    for (auto* item : engine.FindBehaviours<ItemLevel>()) {
        // The current level itself counts as open, so with level 6 stored the levels 1 to 6 can be
        // played and 7 is the first locked one.
        const bool open = item->infoLevel.level <= 6;
        EXPECT_EQ(item->button->IsInteractable(), open) << item->infoLevel.level;
        // Each row's items are numbered from 1 in their order.
        EXPECT_EQ(item->object().name(),
                  "ItemLevel" + std::to_string((item->infoLevel.level - 1) % kLevelsPerRow + 1));
        (open ? playable : locked) += 1;
    }
    EXPECT_EQ(playable, 6);
    EXPECT_GT(locked, 0);
    // A locked level does not react; an unlocked one is played.
    for (auto* item : engine.FindBehaviours<ItemLevel>()) {
        // TouchLevel is called directly, past the disabled button, so the item itself has to
        // refuse a locked level.
        if (item->infoLevel.level == 7) {
            item->TouchLevel();
        }
    }
    Seconds(0.5);
    EXPECT_EQ(engine.activeSceneName(), "Menu");
    for (auto* item : engine.FindBehaviours<ItemLevel>()) {
        if (item->infoLevel.level == 5) {
            item->TouchLevel();
        }
    }
    Seconds(0.6);
    EXPECT_EQ(engine.activeSceneName(), "Play");
    EXPECT_TRUE(Config::isSelectLevel);
    // The picked level is kept apart from the stored one: 5 is to be played although 6 has been
    // reached.
    EXPECT_EQ(Config::currSelectLevel, 5);
}

TEST_F(ScreensTest, AFullChestOpensOnceAndItsRewardIsGrantedOnce) {
    Config::SetCoin(10);
    Config::SetChestCountStar(14);
    Load("Menu");
    Seconds(1.5);
    EXPECT_FALSE(IsInteractable("BtnChest"));
    EXPECT_EQ(TextOf("ChestBar/Count"), "14/15");
    // Two stars more than the chest needs: the bar must stop at 15/15 rather than show 17.
    Config::SetChestCountStar(14 + 3);
    Load("Menu");
    Seconds(1.5);
    EXPECT_EQ(TextOf("ChestBar/Count"), "15/15");
    ASSERT_TRUE(IsInteractable("BtnChest"));
    Click("BtnChest");
    // The count is spent at the click, before any reward is granted, and goes to 0, so the two
    // surplus stars are not carried over.
    EXPECT_EQ(Config::GetChestCountStar(), 0);
    EXPECT_FALSE(IsInteractable("BtnChest"));
    Seconds(0.5);
    ASSERT_TRUE(IsShown("ChestPanel"));
    const int undo = Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO);
    // Closing without the video still grants what the chest showed, once.
    Click("BtnChestClose");
    // The second click may not grant again. The bounds below prove it: one grant leaves 60 to 109
    // coins, while two would leave at least 110.
    Click("BtnChestClose");
    Seconds(1.0);
    EXPECT_GE(Config::GetCoin(), 10 + 50);
    EXPECT_LE(Config::GetCoin(), 10 + 99);
    // Only a lower bound, since the drawn chest may or may not contain an undo.
    EXPECT_GE(Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), undo);
    EXPECT_FALSE(IsShown("ChestPopup"));
}

TEST_F(ScreensTest, ASpinForCoinsPaysItsPlaceAndRestartsTheFreeSpinWait) {
    // One coin short of the price, which is 150 as the step from 400 to 250 below shows.
    Config::SetCoin(149);
    Load("Menu");
    Seconds(1.0);
    Click("BtnSpin");
    Seconds(2.5);
    EXPECT_TRUE(IsInteractable("BtnSpinVideo")) << "no spin yet: the free spin is ready";
    Click("BtnSpinCoin");
    EXPECT_EQ(NotificationPopup::lastNotification(), "Not enough Coin!");
    EXPECT_EQ(Config::GetCoin(), 149);
    Config::SetCoin(400);
    Click("BtnSpinCoin");
    EXPECT_EQ(Config::GetCoin(), 250);
    auto* spin = engine.FindBehaviour<SpinPopup>();
    ASSERT_TRUE(spin->isSpin);
    EXPECT_TRUE(IsShown("SpinPopup/LockGroup"));
    // The place is already decided while the wheel still turns, so the prize is copied now and
    // compared with what is paid later.
    const ConfigItemShopData won = spin->listSpinDatas[spin->indexResult];
    Seconds(5.2);
    EXPECT_FALSE(spin->isSpin);
    // Equal to the second, because stepping the engine does not move the calendar clock.
    EXPECT_EQ(Config::GetSpin_LastTime(), Config::GetTimeStamp());
    EXPECT_FALSE(IsInteractable("BtnSpinVideo")) << "a coin spin restarts the 24 h wait";
    ASSERT_TRUE(IsShown("RewardPanel"));
    EXPECT_EQ(Config::gameState, GAME_STATE::WIN);
    // Read with the reward panel open, so the comparison after the clicks covers the payment made
    // by collecting, and a second payment from the second click would show.
    const int coinsBefore = Config::GetCoin();
    Seconds(0.5);
    Click("BtnCollect");
    Click("BtnCollect");
    if (won.shopItemType == SHOPITEM::COIN) {
        EXPECT_EQ(Config::GetCoin(), coinsBefore + won.countItem);
    }
    Seconds(1.0);
    EXPECT_FALSE(IsShown("RewardPopup"));
    // The menu's button counts down to the next free spin.
    EXPECT_EQ(TextOf("CountDown/Time"), "24:00:00");
    // One second past the 24 hours of 86400 s.
    now += 86401;
    Seconds(0.1);
    EXPECT_FALSE(IsShown("CountDown"));
}

TEST_F(ScreensTest, TheWheelRevealsItsPlacesThenItsButtons) {
    Load("Menu");
    Seconds(1.0);
    Click("BtnSpin");
    auto* spin = engine.FindBehaviour<SpinPopup>();
    ASSERT_NE(spin, nullptr);
    const std::size_t places = spin->listItemsPos.size();
    ASSERT_GE(places, 8u);
    // Counts what is active including its parents, so a place that is switched on under a hidden
    // panel counts as not shown.
    auto placesShown = [spin] {
        std::size_t shown = 0;
        for (const auto& place : spin->listItemsPos) {
            shown += place->activeInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    // Each row is a moment on the reveal: the panel, then the places about 0.1 s apart (one at
    // 0.55 s, four at 0.85 s), then the video, coin and close buttons one after another. The close
    // button comes last, so the popup cannot be left by it before 1.8 s.
    const struct {
        double at;  // seconds since the tap
        bool panel;
        std::size_t places;
        bool video, coin, close;
    } samples[] = {
        {0.05, false, 0, false, false, false},     {0.15, true, 0, false, false, false},
        {0.55, true, 1, false, false, false},      {0.85, true, 4, false, false, false},
        {1.45, true, places, false, false, false}, {1.6, true, places, true, false, false},
        {1.8, true, places, true, true, false},    {2.1, true, places, true, true, true}};
    // The tap is counted as two frames, so the first step is 0.05 - 0.033 s.
    double elapsed = 2.0 / 60.0;
    for (const auto& s : samples) {
        Seconds(s.at - elapsed);
        elapsed = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(IsShown("SpinPanel"), s.panel);
        EXPECT_EQ(placesShown(), s.places);
        EXPECT_EQ(IsShown("BtnSpinVideoGroup"), s.video);
        EXPECT_EQ(IsShown("BtnSpinCoinGroup"), s.coin);
        EXPECT_EQ(IsShown("BtnSpinCloseGroup"), s.close);
    }
    Click("BtnSpinClose");
    Seconds(1.0);
    EXPECT_FALSE(IsShown("SpinPopup"));
    EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
}

TEST_F(ScreensTest, TheVideoCoinEntryCountsItsDailyClaims) {
    StartAds(AdSimulationMode::Fill);
    Config::SetCoin(0);
    Load("Menu");
    Seconds(1.0);
    Click("BtnShop");
    Seconds(0.5);
    EXPECT_EQ(Config::GetDaily_VideoCoinCount(), 10) << "a new day resets the count";
    EXPECT_EQ(TextOf("ShopRow1/BtnBuy1"), "10");
    // Same day, one claim left: loading the menu again must keep this count, and only a new day
    // may bring it back to 10.
    Config::SetDaily_VideoCoinCount(1);
    Load("Menu");
    Seconds(1.0);
    Click("BtnShop");
    Seconds(0.5);
    EXPECT_EQ(TextOf("ShopRow1/BtnBuy1"), "1");
    Click("ShopRow1/BtnBuy1");
    // Long enough for the simulated video to end and its reward to arrive.
    Seconds(10.0);
    EXPECT_EQ(Config::GetCoin(), 40);
    EXPECT_EQ(Config::GetDaily_VideoCoinCount(), 0);
    EXPECT_EQ(TextOf("ShopRow1/BtnBuy1"), "0");
    EXPECT_FALSE(IsInteractable("ShopRow1/BtnBuy1"));
    // Tomorrow the count is ten again.
    now += 86400;
    Load("Menu");
    Seconds(1.0);
    Click("BtnShop");
    Seconds(0.5);
    EXPECT_EQ(TextOf("ShopRow1/BtnBuy1"), "10");
    // The Ads object outlives the menu loads above, so it is removed by hand, and one frame is run
    // before the fixture is taken down.
    engine.Destroy(engine.Find("Ads"));
    engine.StepFrames(1);
}

// Every video entry of the menu either grants once or changes nothing, and never stays blocked.
TEST_F(ScreensTest, VideoEntriesGrantOnceOrNothingInEveryAdMode) {
    // A skipped video pays like a watched one; only a video that is not available or fails pays
    // nothing.
    const struct {
        AdSimulationMode mode;
        bool pays;
    } cases[] = {{AdSimulationMode::Fill, true},
                 {AdSimulationMode::Skip, true},
                 {AdSimulationMode::NoFill, false},
                 {AdSimulationMode::Fail, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::ads::AdSimulationModeName(c.mode));
        platform::Prefs::DeleteAll();
        StartAds(c.mode);
        Config::SetCoin(0);
        Load("Menu");
        Seconds(1.0);
        Click("BtnShop");
        Seconds(0.5);
        Click("ShopRow1/BtnBuy1");
        // A second click while the first request may still be running must not claim twice: a
        // paying mode ends with 40 coins and 9 claims left, not 80 and 8.
        Click("ShopRow1/BtnBuy1");
        Seconds(10.0);
        EXPECT_EQ(Config::GetCoin(), c.pays ? 40 : 0);
        EXPECT_EQ(Config::GetDaily_VideoCoinCount(), c.pays ? 9 : 10);
        EXPECT_TRUE(IsInteractable("ShopRow1/BtnBuy1"));

        // The free video spin, then the doubled collect of its reward.
        Load("Menu");
        Seconds(1.0);
        Click("BtnSpin");
        Seconds(2.5);
        Click("BtnSpinVideo");
        Seconds(10.0);
        auto* spin = engine.FindBehaviour<SpinPopup>();
        EXPECT_EQ(IsShown("RewardPanel"), c.pays);
        // The lock over the wheel must be gone in the modes without a video too, or the popup
        // would stay blocked.
        EXPECT_FALSE(IsShown("SpinPopup/LockGroup"));
        if (c.pays) {
            const ConfigItemShopData won = spin->listSpinDatas[spin->indexResult];
            // Taken after the spin and before collecting, so the 40 coins from the shop are
            // already in it and the doubled prize is the only difference.
            const int coins = Config::GetCoin();
            Click("BtnCollectX2");
            Seconds(10.0);
            if (won.shopItemType == SHOPITEM::COIN) {
                EXPECT_EQ(Config::GetCoin(), coins + 2 * won.countItem);
            }
            EXPECT_FALSE(IsShown("RewardPopup"));
        }
        engine.Destroy(engine.Find("Ads"));
        engine.StepFrames(1);
        // The callback is static and survives both the Ads object and the scene, so it is cleared
        // to keep a handler of this mode from being called in the next.
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }
}

// After a coin spin the doubled collect pays twice only through a video, else the plain collect
// still pays once; the chest's collect grants what it shows once whatever the video does.
TEST_F(ScreensTest, CollectsPayOnceInEveryAdMode) {
    const struct {
        AdSimulationMode mode;
        bool videoPays;
    } cases[] = {{AdSimulationMode::Fill, true},
                 {AdSimulationMode::Skip, true},
                 {AdSimulationMode::NoFill, false},
                 {AdSimulationMode::Fail, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::ads::AdSimulationModeName(c.mode));
        platform::Prefs::DeleteAll();
        StartAds(c.mode);
        // 1000 less the 150 for a spin gives the 850 that the final sum starts from.
        Config::SetCoin(1000);
        Load("Menu");
        Seconds(1.0);
        Click("BtnSpin");
        Seconds(2.5);
        Click("BtnSpinCoin");
        Seconds(6.0);
        auto* spin = engine.FindBehaviour<SpinPopup>();
        const ConfigItemShopData won = spin->listSpinDatas[spin->indexResult];
        // A prize other than coins counts as 0, so the balance must then stay at 850 in each mode.
        const int wonCoins = won.shopItemType == SHOPITEM::COIN ? won.countItem : 0;
        Click("BtnCollectX2");
        Click("BtnCollectX2");
        Seconds(10.0);
        // Without a video the popup has to stay open, as the plain collect is then the way left to
        // get the prize.
        EXPECT_EQ(IsShown("RewardPopup"), !c.videoPays);
        if (!c.videoPays) {
            EXPECT_EQ(NotificationPopup::lastNotification(), "No video available");
            Click("BtnCollect");
            Seconds(1.0);
        }
        // For a prize of 100 coins this expects 1050 with a video and 950 without one.
        EXPECT_EQ(Config::GetCoin(), 850 + (c.videoPays ? 2 : 1) * wonCoins);
        EXPECT_FALSE(IsShown("RewardPopup"));

        Config::SetCoin(0);
        Config::SetChestCountStar(15);
        Load("Menu");
        Seconds(1.5);
        Click("BtnChest");
        Seconds(0.5);
        // The contents are drawn at random, so the expected sum is read from the popup before it
        // is collected. The balance was set to 0, so it must end up equal to that sum.
        int chestCoins = 0;
        for (const ConfigItemShopData& item : engine.FindBehaviour<ChestPopup>()->listRewards) {
            chestCoins += item.shopItemType == SHOPITEM::COIN ? item.countItem : 0;
        }
        Click("BtnCollect");
        Click("BtnCollect");
        Seconds(10.0);
        EXPECT_EQ(Config::GetCoin(), chestCoins);
        EXPECT_FALSE(IsShown("ChestPopup"));
        engine.Destroy(engine.Find("Ads"));
        engine.StepFrames(1);
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }
}

// Coin offers pay with coins or say why not; the free coins come once a day.
TEST_F(ScreensTest, ShopOffersSpendOnlyWhatTheyShow) {
    // The price is coinsBefore less coinsAfter: 100 for one undo or shuffle, 250 for three undos.
    // The second row is one coin short of 100 and must change neither coins nor stock.
    const struct {
        const char* row;
        int coinsBefore;
        int coinsAfter;
        ITEMHELP_TYPE item;
        int itemGain;
        const char* toast;
    } cases[] = {{"ShopRow2/BtnBuy2", 100, 0, ITEMHELP_TYPE::UNDO, 1, "Buy Success!"},
                 {"ShopRow3/BtnBuy3", 99, 99, ITEMHELP_TYPE::SUGGEST, 0, "Not enough Coin!"},
                 {"ShopRow4/BtnBuy4", 120, 20, ITEMHELP_TYPE::SHUFFLE, 1, "Buy Success!"},
                 {"ShopRow5/BtnBuy5", 260, 10, ITEMHELP_TYPE::UNDO, 3, "Buy Success!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Config::SetCoin(c.coinsBefore);
        // Read anew for each row, since the store is not wiped in between and the undo bought in
        // the first row is still there in the last.
        const int stock = Config::GetCount_ItemHelp(c.item);
        Load("Menu");
        Seconds(1.0);
        Click("BtnShop");
        Seconds(0.5);
        Click(c.row);
        EXPECT_EQ(Config::GetCoin(), c.coinsAfter);
        EXPECT_EQ(Config::GetCount_ItemHelp(c.item), stock + c.itemGain);
        EXPECT_EQ(NotificationPopup::lastNotification(), c.toast);
        EXPECT_EQ(TextOf("CoinGroup"), std::to_string(c.coinsAfter));
    }
    Config::SetCoin(0);
    Click("ShopRow0/BtnBuy0");
    // The second click falls on an offer that is already used up, so the balance is 50 and not
    // 100.
    Click("ShopRow0/BtnBuy0");
    EXPECT_EQ(Config::GetCoin(), 50);
    EXPECT_FALSE(IsInteractable("ShopRow0/BtnBuy0"));
    Load("Menu");
    Seconds(1.0);
    Click("BtnShop");
    Seconds(0.5);
    EXPECT_FALSE(IsInteractable("ShopRow0/BtnBuy0")) << "once a day";
    now += 86400;
    Load("Menu");
    Seconds(1.0);
    Click("BtnShop");
    Seconds(0.5);
    EXPECT_TRUE(IsInteractable("ShopRow0/BtnBuy0"));
}

TEST_F(ScreensTest, TheSettingsLinksAndTheRateScreen) {
    // The record of opened links is global, and links from an earlier test would break the exact
    // comparison at the end.
    ClearOpenedUrlsForTesting();
    Load("Menu");
    Seconds(1.0);
    Click("BtnSetting");
    Seconds(0.5);
    Click("BtnContact");
    Click("BtnFollow");
    Click("BtnSettingRate");
    Seconds(1.0);
    EXPECT_FALSE(IsShown("SettingPanel"));
    ASSERT_TRUE(IsShown("RatePopup"));
    // Opening the rate screen is not a rating yet; the flag is set by the like button.
    EXPECT_FALSE(Config::GetRate());
    Click("BtnLike");
    Seconds(1.0);
    EXPECT_TRUE(Config::GetRate());
    EXPECT_EQ(platform::Prefs::GetInt("rate", 0), 1);
    EXPECT_FALSE(IsShown("RatePopup"));
    const std::vector<std::string> expected = {Links().contact, Links().follow,
                                               Links().storeLink + Links().applicationId};
    // Compares the order and the number of links too, so one opened twice would fail.
    EXPECT_EQ(OpenedUrls(), expected);
}

TEST_F(ScreensTest, SoundAndMusicSwitchesSurviveARestart) {
    // High enough for the loading scene to go on to the menu, where the settings are opened again,
    // instead of straight to play.
    Config::SetCurrLevel(3);
    Load("Menu");
    Seconds(1.0);
    Click("BtnSetting");
    Seconds(0.5);
    Click("SettingPanel/BtnSoundGroup/BtnSound");
    Click("SettingPanel/BtnMusicGroup/BtnMusic");
    EXPECT_FALSE(Config::isSound);
    EXPECT_FALSE(Config::isMusic);
    EXPECT_TRUE(IsShown("SettingPanel/BtnSoundGroup/BtnSound/Off"));
    // A new process: the store is opened again and the loading scene reads it.
    platform::Prefs::Close();
    Config::ResetForTesting();
    // The reset has put the default back in memory, so the false seen after loading can only come
    // from the store.
    EXPECT_TRUE(Config::isSound);
    platform::Prefs::Open(folder / "prefs.sqlite");
    Load("LoadScene");
    // Checked straight after loading and before the menu appears: the switches have to be read by
    // the loading scene.
    EXPECT_FALSE(Config::isSound);
    EXPECT_FALSE(Config::isMusic);
    Seconds(1.0);
    Click("BtnSetting");
    Seconds(0.5);
    EXPECT_TRUE(IsShown("SettingPanel/BtnMusicGroup/BtnMusic/Off"));
    Click("SettingPanel/BtnMusicGroup/BtnMusic");
    EXPECT_TRUE(Config::isMusic);
    EXPECT_EQ(platform::Prefs::GetInt("music", 0), 1);
}

// The settings' colour-blind switch is the one the hub and the other games read, and its
// caption follows the stored value after a restart.
TEST_F(ScreensTest, TheColourBlindSwitchIsSharedAndSurvivesARestart) {
    Load("Menu");
    Seconds(1.0);
    Click("BtnSetting");
    Seconds(0.5);
    EXPECT_EQ(TextOf("SettingPanel/BtnColourBlindGroup/BtnColourBlind"), "Colour-blind: off");
    Click("SettingPanel/BtnColourBlindGroup/BtnColourBlind");
    EXPECT_TRUE(ColourBlindMode::IsOn());
    EXPECT_EQ(TextOf("SettingPanel/BtnColourBlindGroup/BtnColourBlind"), "Colour-blind: on");
    // Closing and reopening the same file shows that the switch was written to the store and not
    // just kept by the open one.
    platform::Prefs::Close();
    platform::Prefs::Open(folder / "prefs.sqlite");
    Load("Menu");
    Seconds(1.0);
    Click("BtnSetting");
    Seconds(0.5);
    EXPECT_EQ(TextOf("SettingPanel/BtnColourBlindGroup/BtnColourBlind"), "Colour-blind: on");
}

}  // namespace
}  // namespace tilematch::testing
