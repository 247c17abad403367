// The Parking Jam menu on the hub, driven by taps through the frame loop.
#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/render/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "services/firebase_analytics.h"
#include "services/open_url.h"
#include "shell/progress/colour_blind_mode.h"
#include "tests/parkingjam_menu/menu_fixture.h"

namespace {

using menu_testing::MenuTest;
using platform::Prefs;

constexpr const char* kChallenges = "Canvas/ParkingJamMenu/Entries/ChallengesButton";
constexpr const char* kSettings = "Canvas/TopBar/SettingsButton";
constexpr const char* kStore = "Canvas/ParkingJamMenu/Entries/StoreButton";

// The limit is strict: 4096 MB stores a QualityLevel and sets the device to 2, while 4000 MB
// stores none and leaves the device at 1. FirstPlay is set in both cases.
TEST_F(MenuTest, FirstVisitChoosesHighQualityOnlyAboveFourThousandMegabytes) {
    for (const int memory : {4096, 4000}) {
        SCOPED_TRACE(std::to_string(memory) + " MB");
        // Removes the FirstPlay mark of the previous pass, so that each pass is a first visit
        // again.
        Prefs::Store().DeleteAll();
        platform::Device().systemMemoryMb = memory;
        // Put back to 1 because the 4096 MB pass leaves the device at 2, which would hide whether
        // the 4000 MB pass left it alone.
        platform::Device().qualityLevel = 1;
        Open();
        EXPECT_EQ(Prefs::GetInt("FirstPlay"), 1);
        EXPECT_EQ(Prefs::HasKey("QualityLevel"), memory > 4000);
        EXPECT_EQ(platform::Device().qualityLevel, memory > 4000 ? 2 : 1);
    }
}

// The open counts follow (level - 1) / 10 in whole numbers: level 11 gives 1, 21 gives 2 and 66
// gives 6. A completed mode opens all ten, even at level 1.
TEST_F(MenuTest, ChallengesOpenByLevelOrWithTheModeCompleted) {
    const struct {
        int level;
        bool completed;
        int open;  // challenges 1..open are open
    } cases[] = {{1, false, 0}, {11, false, 1}, {21, false, 2}, {66, false, 6}, {1, true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.completed ? " completed" : ""));
        SetProgress([&](SaveData& s) {
            s.ParkingLevel = c.level;
            s.ParkingJamModeCompleted = c.completed;
        });
        Open();
        for (int k = 1; k <= 10; ++k) {
            const std::string button = "Panels/ChallengesPanel/Card/Challenge" + std::to_string(k);
            const bool open = k <= c.open;
            // The panel is not opened here, so Find is told to include inactive objects. Whether
            // the button takes taps and whether the lock is drawn are separate states that must
            // agree.
            EXPECT_EQ(engine->Find(button, true)->GetBehaviour<platform::Button>()->interactable(),
                      open)
                << k;
            EXPECT_EQ(engine->Find(button + "/Lock", true)->activeSelf(), !open) << k;
            // The price grows by 200 per challenge, from 400 for the first to 2200 for the tenth,
            // and is shown on locked ones as well.
            EXPECT_EQ(TextOf(button + "/PriceTag/Price"), std::to_string(200 * k + 200));
        }
    }
}

TEST_F(MenuTest, AChallengeCostsItsPriceAndStartsParkingJamOrToastsWhenTooDear) {
    // Challenge 1 costs 400, so these are the two sides of the limit. The refused amount runs
    // first, before the paid start sets isChallangeLevel on the shared GameManager.
    for (const int coins : {399, 400}) {
        SCOPED_TRACE(std::to_string(coins) + " coins");
        SetProgress([&](SaveData& s) {
            // The lowest level at which challenge 1 is open, so only the coins can stop the start.
            s.ParkingLevel = 11;
            s.Coins = coins;
        });
        // Marks challenge 1 as cleared; playing it again must still cost the full price.
        Prefs::SetInt("ChallangeCleared1", 1);
        Open();
        OpenThrough(kChallenges);
        EXPECT_TRUE(IsShown("Panels/ChallengesPanel/Card/Challenge1/Cleared"));
        Tap("Panels/ChallengesPanel/Card/Challenge1");
        if (coins < 400) {
            EXPECT_EQ(TextOf("Overlay/ChallengeToast"), "Not enough coins to play this challange");
            EXPECT_TRUE(IsShown("Overlay/ChallengeToast"));
            EXPECT_EQ(save().Coins, 399);
            EXPECT_FALSE(GameManager::Instance().isChallangeLevel);
            continue;
        }
        EXPECT_TRUE(IsShown("Overlay/Loading"));
        // The challenge is chosen in GameManager while the loading bar is still up, before the
        // parking scene becomes active.
        EXPECT_EQ(GameManager::Instance().CurrentChallangeLevel, 1);
        EXPECT_TRUE(GameManager::Instance().isChallangeLevel);
        Seconds(0.2);
        EXPECT_EQ(engine->activeSceneName(), "ParkingJam");
        // Reads the record back from storage, so the next check sees what was saved and not just
        // the value in memory.
        Tarn_SaveLoad::ReloadProgress();
        EXPECT_EQ(save().Coins, 0);  // saved at once
    }
}

// Offer 1 trades 3000 coins for 100 cash, offer 2 trades 5000 for 200 and offer 3 trades 7000 for
// 350, so 7001 coins leave 1. Offer 5 changes neither amount and shows no toast, although 100
// coins would pay for none of the others.
TEST_F(MenuTest, CashOffersPayOrToastAndAnUnknownOfferFirstTradesNothing) {
    const struct {
        int offer;
        int coins;
        int cashAfter;
        int coinsAfter;
        bool toast;
    } cases[] = {{2, 4999, 0, 4999, true},
                 {2, 5000, 200, 0, false},
                 {5, 100, 0, 100, false},
                 {1, 3000, 100, 0, false},
                 {3, 7001, 350, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("offer " + std::to_string(c.offer) + " with " + std::to_string(c.coins));
        // The expected cash is an absolute amount, so each pass relies on SetProgress starting
        // from a record without cash: the third case expects 0 right after one that ended with
        // 200.
        SetProgress([&](SaveData& s) { s.Coins = c.coins; });
        Open();
        // Called directly, so that a number without a button of its own can be tried as well.
        menu().PurchaseCashByCoins(c.offer);
        Seconds(0.1);
        EXPECT_EQ(save().Cash, c.cashAfter);
        EXPECT_EQ(save().Coins, c.coinsAfter);
        EXPECT_EQ(IsShown("Overlay/Toast"), c.toast);
        if (c.toast) {
            EXPECT_EQ(TextOf("Overlay/Toast"), "NOT ENOUGH COINS");
        }
        EXPECT_EQ(TextOf("Canvas/TopBar/CoinsPill/Count"), std::to_string(c.coinsAfter));
    }
}

// The same trade as offer 2 above, this time through the buttons, which also checks that the cash
// tab replaces the vehicles tab.
TEST_F(MenuTest, CashOfferBoughtByTapsInTheStoresCashTab) {
    SetProgress([](SaveData& s) { s.Coins = 5000; });
    Open();
    OpenThrough(kStore);
    Tap("Panels/StorePanel/Card/CashTab");
    EXPECT_TRUE(IsShown("Panels/StorePanel/Card/CashPanel"));
    EXPECT_FALSE(IsShown("Panels/StorePanel/Card/VehiclesPanel"));
    Tap("Panels/StorePanel/Card/CashPanel/Offer2/BuyButton");
    EXPECT_EQ(save().Cash, 200);
    EXPECT_EQ(TextOf("Panels/StorePanel/Card/CashPill/Count"), "200");
}

TEST_F(MenuTest, LotManagementOpensFromLevelTwoAndStaysOpen) {
    const char* button = "Canvas/ParkingJamMenu/Entries/LotManagementButton";
    SetProgress([](SaveData& s) { s.ParkingLevel = 1; });
    Open();
    EXPECT_FALSE(engine->Find(button)->GetBehaviour<platform::Button>()->interactable());
    EXPECT_TRUE(IsShown(std::string(button) + "/Lock"));
    SetProgress([](SaveData& s) { s.ParkingLevel = 2; });
    Open();
    // Opening the menu at level 2 writes the unlock into the record; from then on this flag, not
    // the level, keeps the entry open.
    EXPECT_TRUE(save().isLotManagementUnlocked);
    // Edited in place, not through SetProgress, so that the unlock flag stays in the record and
    // only the level falls back.
    save().ParkingLevel = 1;
    Tarn_SaveLoad::SaveProgress();
    Open();
    EXPECT_FALSE(IsShown(std::string(button) + "/Lock"));
    Tap(button);
    Seconds(0.2);
    EXPECT_EQ(engine->activeSceneName(), "LotManagementAStar");
}

// Follows three ways out of a changed volume: Cancel returns to the stored 0.8, a restart without
// saving drops 0.4, and Save makes 0.3 survive the restart.
TEST_F(MenuTest, TheVolumeSliderActsAtOnceButOnlySaveKeepsIt) {
    Prefs::SetFloat("MASTER_VOLUME", 0.8f);
    Open();
    OpenThrough(kSettings);
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.8f);
    menu().sfxSlider->SetValue(0.25f);  // as a drag would
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.25f);
    Tap("Panels/SettingsPanel/Card/CancelButton");
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.8f);
    menu().sfxSlider->SetValue(0.4f);
    Restart();  // left without saving
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.8f);
    OpenThrough(kSettings);
    menu().sfxSlider->SetValue(0.3f);
    Tap("Panels/SettingsPanel/Card/SaveButton");
    Restart();
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.3f);
    // The slider must start at the stored value too; otherwise the panel would show a volume other
    // than the one heard.
    EXPECT_FLOAT_EQ(menu().sfxSlider->value(), 0.3f);
}

// With no stored value to go back to, Cancel uses 1.0 and must not write that default into the
// preferences.
TEST_F(MenuTest, CancelWithNoStoredVolumeGoesBackToFullVolume) {
    Open();
    menu().sfxSlider->SetValue(0.1f);
    menu().cancelSettings();
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(Prefs::HasKey("MASTER_VOLUME"));
}

// Save is never tapped before the restart: quality, vibration and colour-blind mode are stored by
// the tap itself, unlike the volume.
TEST_F(MenuTest, SettingsTappedInAreStillSetAfterARestart) {
    Open();
    OpenThrough(kSettings);
    Tap("Panels/SettingsPanel/Card/QualityLow");
    // Compared with the menu's own Low preset, so tuning that preset does not break the test.
    EXPECT_FLOAT_EQ(platform::RenderQuality().particleDensity, menu().Low.particleDensity);
    EXPECT_FALSE(platform::RenderQuality().smoothMeshEdges);
    Tap("Panels/SettingsPanel/Card/VibrationRow/Switch");
    Tap("Panels/SettingsPanel/Card/ColourBlindRow/Switch");
    EXPECT_FALSE(save().usevibration);
    EXPECT_TRUE(ColourBlindMode::IsOn());
    Restart();
    EXPECT_EQ(platform::Device().qualityLevel, 0);
    EXPECT_FALSE(platform::RenderQuality().smoothMeshEdges);
    // The quality buttons are indexed by quality level, so level 0 lights the first and leaves the
    // last off.
    EXPECT_TRUE(menu().qualityButtons[0]->isOn());
    EXPECT_FALSE(menu().qualityButtons[2]->isOn());
    EXPECT_FALSE(menu().vibration->isOn());
    EXPECT_TRUE(menu().colourBlind->isOn());
    EXPECT_FALSE(save().usevibration);
}

TEST_F(MenuTest, ThePowerUpGiftComesOnceWithAnAnnouncementThatTakesNoTaps) {
    // This flag is what triggers the gift: the next opening adds two of each power-up and clears
    // it.
    SetProgress([](SaveData& s) { s.HammerPowerUpTutorial = true; });
    Open();
    EXPECT_TRUE(IsShown("Panels/GiftPanel"));
    EXPECT_EQ(save().HammerPowerUps, 2);
    EXPECT_EQ(save().BarrierPowerUps, 2);
    EXPECT_EQ(save().CharacterPowerUps, 2);
    EXPECT_FALSE(save().HammerPowerUpTutorial);
    OpenThrough(kSettings);  // through the announcement
    EXPECT_TRUE(IsShown("Panels/SettingsPanel"));
    Seconds(Tarn_MainMenu::kGiftSeconds);
    EXPECT_FALSE(IsShown("Panels/GiftPanel"));
    // Spending the hammers makes a second gift visible, as the count would rise from 0 again. The
    // record is edited in place so that the cleared flag stays.
    save().HammerPowerUps = 0;
    Tarn_SaveLoad::SaveProgress();
    Open();
    EXPECT_FALSE(IsShown("Panels/GiftPanel"));
    EXPECT_EQ(save().HammerPowerUps, 0);
}

// One damaged record and three preferences are repaired in a single opening. Coins rise from -5 to
// 0, the trail from -1 to 0, the level drops from 99 to 66, the quality from 7 to 2 and the volume
// from 4 to 1.
TEST_F(MenuTest, OutOfRangeValuesAreKeptInsideTheirRangesWithAWarningEach) {
    SetProgress([](SaveData& s) {
        s.Coins = -5;
        s.currentVehiclePack = 9;
        s.currentTrailPack = -1;
        s.ParkingLevel = 99;
        // Each entry is a price and a locked flag. The list is three short, its second look is
        // owned, and its third has a negative price that must be replaced by the menu's own.
        s.vehiclesPack = {{0, false}, {1500, false}, {-3, true}};
        s.trailsPack = {{0, false}, {10, true}, {20, true}, {30, true}, {40, true}, {50, true}};
    });
    // Marks the visit as not the first, so that the choice of quality by memory does not interfere
    // with the stored 7.
    Prefs::SetInt("FirstPlay", 1);
    Prefs::SetInt("QualityLevel", 7);
    Prefs::SetFloat("MASTER_VOLUME", 4.0f);
    platform::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("currentVehiclePack 9 is out of range, 5 used"));
    EXPECT_TRUE(log.Contains("vehiclesPack holds 3 entries, six kept"));
    EXPECT_TRUE(log.Contains("QualityLevel 7 is out of range, 2 used"));
    EXPECT_EQ(save().Coins, 0);
    // The menu moves a value to the nearest end of its range, so 9 becomes 5, whereas the parking
    // scene answers the same 9 with look 0.
    EXPECT_EQ(save().currentVehiclePack, 5);
    EXPECT_EQ(save().currentTrailPack, 0);
    EXPECT_EQ(save().ParkingLevel, 66);
    // Must stop the test on failure, because the lines below index entries up to 5.
    ASSERT_EQ(save().vehiclesPack.size(), 6u);
    EXPECT_FALSE(save().vehiclesPack[1].Locked);  // an owned look stays owned
    EXPECT_EQ(save().vehiclesPack[2].Price, menu().vehiclesPriceArr[2]);
    EXPECT_TRUE(save().vehiclesPack[5].Locked);
    EXPECT_EQ(platform::Device().qualityLevel, 2);
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 1.0f);
    Tarn_SaveLoad::ReloadProgress();
    EXPECT_EQ(save().vehiclesPack.size(), 6u);  // saved at once
}

TEST_F(MenuTest, PlayLinksExitAndReset) {
    // The list of opened links outlives a single test, and the count below must cover only the two
    // taps made here.
    ClearOpenedUrlsForTesting();
    SetProgress([](SaveData& s) {
        s.Coins = 900;
        s.ParkingLevel = 12;
    });
    Open();
    EXPECT_EQ(TextOf("Canvas/ParkingJamMenu/Level"), "Level 12");
    OpenThrough(kSettings);
    Tap("Panels/SettingsPanel/Card/RateButton");
    Tap("Panels/SettingsPanel/Card/PrivacyButton");
    ASSERT_EQ(OpenedUrls().size(), 2u);
    EXPECT_EQ(OpenedUrls()[1], menu().privacyLink);
    // The button only brings up the question; the progress is wiped by Yes in the dialogue.
    Tap("Panels/SettingsPanel/Card/ResetButton");
    Seconds(0.5);
    Tap("Panels/ResetDialogue/Card/YesButton");
    Seconds(0.5);
    EXPECT_EQ(save().Coins, 0);
    // After the reset the record must hold all six looks again, and the coins pill must follow
    // without the menu being reopened.
    EXPECT_EQ(save().vehiclesPack.size(), 6u);
    EXPECT_EQ(TextOf("Canvas/TopBar/CoinsPill/Count"), "0");
    Tap("Panels/SettingsPanel/Card/SaveButton");
    Seconds(0.5);
    EXPECT_FALSE(IsShown("Panels/SettingsPanel"));
    Tap("Canvas/TopBar/ExitButton");
    Seconds(0.5);
    Tap("Panels/ExitDialogue/Card/YesButton");
    EXPECT_TRUE(engine->quitRequested());
}

// One key press does one thing: it closes the store without asking to leave, then opens the exit
// question when nothing else is open, then closes that question without quitting.
TEST_F(MenuTest, TheBackKeyClosesTheOpenPanelOrAsksToLeave) {
    Open();
    OpenThrough(kStore);
    input->QueueBackKey();
    Seconds(0.5);
    EXPECT_FALSE(IsShown("Panels/StorePanel"));
    EXPECT_FALSE(IsShown("Panels/ExitDialogue"));
    input->QueueBackKey();
    Seconds(0.5);
    EXPECT_TRUE(IsShown("Panels/ExitDialogue"));
    input->QueueBackKey();
    Seconds(0.5);
    EXPECT_FALSE(IsShown("Panels/ExitDialogue"));
    EXPECT_FALSE(engine->quitRequested());
    OpenThrough(kSettings);
    // No volume is stored in this test, so leaving the panel by the back key has to bring back the
    // default of 1.0.
    menu().sfxSlider->SetValue(0.2f);
    input->QueueBackKey();
    Seconds(0.5);
    EXPECT_FALSE(IsShown("Panels/SettingsPanel"));
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 1.0f);  // as Cancel
}

TEST_F(MenuTest, PlayStartsParkingJamBehindTheLoadingBarAndTheVisitIsReported) {
    platform::LogCapture log;
    // The scene is loaded directly so that the analytics object can join it before any time is
    // stepped; the start event is expected within the next 1.2 seconds.
    ASSERT_TRUE(engine->LoadSceneNow("MainMenu"));
    engine->CreateObject("Analytics")->AddBehaviour<FirebaseAnalytics>();
    Seconds(1.2);
    EXPECT_TRUE(log.Contains("Analytics event menu_started menu_started=started"));
    Tap("Canvas/ParkingJamMenu/PlayButton");
    // The end of the visit is reported on the tap itself, while the menu is still there, and not
    // after the scene change.
    EXPECT_TRUE(log.Contains("Analytics event menu_ended menu_ended=ended"));
    EXPECT_TRUE(IsShown("Overlay/Loading"));
    Seconds(0.2);
    EXPECT_EQ(engine->activeSceneName(), "ParkingJam");
}

// Each entry's caption reads whole on one line inside its button's rounded face.
TEST_F(MenuTest, TheEntryCaptionsFitInsideTheirButtons) {
    Open();
    for (const char* entry :
         {"ChallengesButton", "StoreButton", "TasksButton", "LotManagementButton"}) {
        const std::string path = std::string("Canvas/ParkingJamMenu/Entries/") + entry;
        platform::SceneObject* caption = engine->Find(path + "/Caption", true);
        ASSERT_NE(caption, nullptr) << path;
        const auto* text = caption->GetBehaviour<platform::UiText>();
        const float width = caption->GetBehaviour<platform::RectTransform>()->sizeDelta.x;
        const float face =
            engine->Find(path, true)->GetBehaviour<platform::RectTransform>()->sizeDelta.x;
        // Leaves 20 units of the button's width free, so a face 200 wide allows a caption box of
        // at most 180.
        EXPECT_LE(width, face - 20.0f) << entry;
        // Measures the text at the size the fitting picks for this box, since the unfitted size
        // says nothing about what is drawn.
        EXPECT_LE(platform::MeasureText(text->text, text->FittedFontSize(width), text->bold).x,
                  width)
            << entry;
    }
}

}  // namespace
