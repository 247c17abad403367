/*
 * Plays the menu and shop scenes the way a player would, by tapping named controls, running frames
 * and then reading what is shown, stored and logged. The fixtures build on WaterSortSceneTest:
 * MenuTest adds the level list and hit tests, and ShopTest adds the shop managers. State passes
 * between scenes through Prefs, so tests store the keys they need before calling Open(). Menu
 * tests that tap the main controls store the data-usage answer first, as the question would
 * otherwise be on screen.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/ui_system.h"
#include "tests/watersort/scene_fixture.h"
#include "watersort/game_sc_manger.h"
#include "watersort/general_game_settings.h"
#include "watersort/glass_renderer.h"
#include "watersort/main_level_list_manager.h"
#include "watersort/main_sc_gm_manager.h"
#include "watersort/music_controller.h"
#include "watersort/shop_list_managers.h"
#include "watersort/shop_system_manager.h"

namespace watersort::testing {
namespace {

using platform::Prefs;

// Registers a small scene named MainMenu holding one object, so that leaving for the hub has
// somewhere to go. List() looks the manager up at each call, because Open() replaces the scene's
// objects.
class MenuTest : public WaterSortSceneTest {
  protected:
    MenuTest() {
        engine.scenes().Register("MainMenu", 50,
                                 [](platform::Engine& e) { e.CreateObject("Hub"); });
    }
    MainLevelListManager* List() const { return engine.FindBehaviour<MainLevelListManager>(); }
    std::vector<platform::Button*> LevelButtons() const {
        std::vector<platform::Button*> out;
        for (const auto& ref : List()->levelListButton) {
            // References whose object is gone are skipped, so the result holds live buttons and a
            // closed list gives an empty one.
            if (ref) {
                out.push_back(ref.get());
            }
        }
        return out;
    }
    // The name of the object whose graphic takes a tap at an object's centre.
    std::string HitAt(std::string_view name) {
        platform::SceneObject* o = engine.Find(name);
        if (!o) {
            return "missing " + std::string(name);
        }
        const glm::vec2 p = o->GetBehaviour<platform::RectTransform>()->screenRect().center();
        // Asks which graphic is hit at that point rather than whether the object is visible, so an
        // unseen panel lying over a button is caught. Nothing hit gives an empty string, and a
        // missing object gives text that matches no control's name.
        const platform::UiGraphic* hit = engine.System<platform::UiSystem>().Raycast(p);
        return hit ? hit->object().name() : "";
    }
};

TEST_F(MenuTest, TheDataUsageQuestionIsAskedOnceWhateverTheAnswer) {
    for (const char* answer : {"AcceptButton", "DeclineButton"}) {
        // The stored answer is removed before each pass, or the second button would meet a
        // question already answered.
        Prefs::DeleteKey(kKeyGdprStatus);
        Open(kSceneMenu);
        Frames(20);
        ASSERT_TRUE(Shown("GdprPanel")) << answer;
        TapUi(std::string("Canvas/GdprPanel/Card/") + answer);
        Frames(30);
        EXPECT_FALSE(Shown("GdprPanel"));
        // Accepting stores 0 and declining stores 1. The default of -1 keeps a missing key from
        // looking like an acceptance.
        EXPECT_EQ(Prefs::GetInt(kKeyGdprStatus, -1), std::string(answer) == "AcceptButton" ? 0 : 1);
        Open(kSceneMenu);
        Frames(20);
        EXPECT_FALSE(Shown("GdprPanel")) << answer;
    }
}

TEST_F(MenuTest, TheLevelListLocksEveryLevelAboveTheUnlock) {
    // Thirty levels with the fourth unlocked: 1..30 listed, 5..30 locked.
    GameLevelSettings thirty;
    thirty.Easy_levels.assign(30, ShippedLevelSettings().Easy_levels.front());
    Prefs::SetInt(kKeyGdprStatus, 0);
    Prefs::SetInt(UnlockKey(LevelsCategories::Easy), 4);
    Open(kSceneMenu);
    // Open() has just built the manager, so the replacement goes in now, before the tap that
    // builds the buttons from it. The list keeps a pointer to this local, which must outlive its
    // use.
    List()->m_levelSettings = &thirty;
    EXPECT_FALSE(Shown("LevelPanel"));
    TapUi("LevelsButton");
    Frames(20);
    EXPECT_TRUE(Shown("LevelPanel"));
    const std::vector<platform::Button*> buttons = LevelButtons();
    ASSERT_EQ(buttons.size(), 30u);
    for (int n = 1; n <= 30; ++n) {
        platform::SceneObject& o = buttons[n - 1]->object();
        EXPECT_EQ(o.child(0)->GetBehaviour<platform::UiText>()->text, std::to_string(n));
        EXPECT_EQ(buttons[n - 1]->interactable(), n <= 4) << n;
        // The object under the second child is active on locked levels, the reverse of
        // interactable: with the unlock at 4, level 4 can be tapped and level 5 shows it.
        EXPECT_EQ(o.child(1)->child(0)->activeSelf(), n > 4) << n;
    }
    EXPECT_EQ(List()->curentLevel, 4);
    EXPECT_EQ(engine.Find("CategoryText")->GetBehaviour<platform::UiText>()->text, "EASY");
}

// What the player does in the menu's first seconds, before the list's start routine has run.
struct MenuVisitCase {
    const char* what;
    const char* firstTab;  // opens the list on this tab; nullptr: the list is never opened
    bool closeAgain;
    bool listShown;  // seconds later
};

void PrintTo(const MenuVisitCase& c, std::ostream* os) {
    *os << c.what;
}

class MenuVisitTest : public MenuTest, public ::testing::WithParamInterface<MenuVisitCase> {};

TEST_P(MenuVisitTest, TheMenuStaysAsThePlayerLeftIt) {
    const MenuVisitCase& c = GetParam();
    Prefs::SetInt(kKeyGdprStatus, 0);
    // The second visit comes back from a game, as a player does.
    for (int visit = 0; visit < 2; ++visit) {
        Open(kSceneMenu);
        if (c.firstTab) {
            TapUi("LevelsButton");
            Frames(20);
            TapUi(c.firstTab);
            Frames(5);
            if (c.closeAgain) {
                TapUi("CloseButton");
            }
        }
        // Long enough for the start routine to finish after the player's taps; elsewhere in these
        // tests the list is ready after 2.5 seconds. A routine that reopened the panel, reset the
        // tab or added buttons would show up below.
        Seconds(4.0);
        EXPECT_EQ(Shown("LevelPanel"), c.listShown) << c.what << " visit " << visit;
        if (c.listShown) {
            EXPECT_EQ(List()->shownCategory(), LevelsCategories::Hard) << c.what;
            // The routine adds no second set of buttons to the open list.
            EXPECT_EQ(LevelButtons().size(), ShippedLevelSettings().hard_levels.size()) << c.what;
        } else {
            // With the list closed, the main controls must take their own taps; a hidden panel
            // still catching them would be named here instead.
            for (const char* control : {"PlayButton", "LevelsButton", "ShopButton"}) {
                EXPECT_EQ(HitAt(control), control) << c.what << " visit " << visit;
            }
        }
        Open(kSceneGame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuVisitTest,
    ::testing::Values(MenuVisitCase{"untouched", nullptr, false, false},
                      MenuVisitCase{"list opened on Hard", "HardTab", false, true},
                      MenuVisitCase{"list opened and closed", "EasyTab", true, false}));

TEST_F(MenuTest, TheLevelsButtonOpensTheListTheRoutinePrepared) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Open(kSceneMenu);
    // Without this wait the tap would build the list first, and the routine's own work would go
    // unchecked.
    Seconds(2.5);
    EXPECT_EQ(LevelButtons().size(), ShippedLevelSettings().Easy_levels.size());
    TapUi("LevelsButton");
    Frames(20);
    EXPECT_TRUE(Shown("LevelPanel"));
    EXPECT_EQ(LevelButtons().size(), ShippedLevelSettings().Easy_levels.size());
    EXPECT_EQ(engine.Find("CategoryText")->GetBehaviour<platform::UiText>()->text, "EASY");
}

// Every shipped level of the category has its button, in order, numbered, placed on the grid and
// locked above the unlock, whether the start routine prepared the list behind the menu (from
// the level data read ahead) or the Levels button rebuilt it.
TEST_F(MenuTest, TheLevelPanelHoldsEveryShippedLevelInOrder) {
    constexpr int kUnlock = 150;
    Prefs::SetInt(kKeyGdprStatus, 0);
    Prefs::SetInt(UnlockKey(LevelsCategories::Easy), kUnlock);
    Open(kSceneMenu);
    const size_t count = ShippedLevelSettings().Easy_levels.size();
    // The unlock has to lie within the shipped levels, because the marker check below indexes the
    // button at kUnlock - 1.
    ASSERT_GE(count, static_cast<size_t>(kUnlock));
    for (const char* moment : {"prepared behind the menu", "rebuilt by the Levels button"}) {
        // Tells the two moments apart by the first letter: 'p' for the list prepared in the
        // background, otherwise the rebuilt one. The order matters, since the first check needs
        // the panel unopened.
        if (moment[0] == 'p') {
            Seconds(2.5);
            EXPECT_FALSE(Shown("LevelPanel"));
        } else {
            TapUi("LevelsButton");
            Frames(20);
            EXPECT_TRUE(Shown("LevelPanel"));
        }
        const std::vector<platform::Button*> buttons = LevelButtons();
        ASSERT_EQ(buttons.size(), count) << moment;
        for (int n = 1; n <= static_cast<int>(count); ++n) {
            platform::SceneObject& o = buttons[n - 1]->object();
            ASSERT_EQ(o.name(), "Level" + std::to_string(n)) << moment;
            EXPECT_EQ(o.child(0)->GetBehaviour<platform::UiText>()->text, std::to_string(n));
            EXPECT_EQ(o.GetBehaviour<platform::RectTransform>()->anchoredPosition,
                      MainLevelListManager::CellOf(n))
                << n;
            EXPECT_EQ(buttons[n - 1]->interactable(), n <= kUnlock) << moment << " " << n;
            EXPECT_EQ(o.child(1)->child(0)->activeSelf(), n > kUnlock) << moment << " " << n;
        }
        EXPECT_EQ(List()->map_maker->markerTarget.get(), &buttons[kUnlock - 1]->object());
        // Rounds up to whole rows of four: 200 levels give 50 rows, 201 give 51. The content must
        // be at least that tall for the last row to be reached by scrolling.
        const float rows = static_cast<float>((count + 3) / 4);
        EXPECT_GE(List()->buttonsParrent->GetBehaviour<platform::RectTransform>()->sizeDelta.y,
                  rows * MainLevelListManager::kRowHeight)
            << moment;
    }
}

TEST_F(MenuTest, TheListScrollsToTheUnlockByTheFixedRule) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Prefs::SetInt(UnlockKey(LevelsCategories::Easy), 150);
    Open(kSceneMenu);
    Seconds(2.2);
    // For an unlock of 150 this is 1 - 0.1111 + 0.005, about 0.8939. The expected value does not
    // depend on how many levels are listed.
    const float expected = 1.0f - 150.0f / 1350.0f + 0.005f;
    EXPECT_NEAR(List()->listscrollrect->verticalNormalizedPosition(), expected, 2e-3f);
}

TEST_F(MenuTest, SwitchingCategoryReplacesTheListAndClosingClearsIt) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Open(kSceneMenu);
    TapUi("LevelsButton");
    Frames(20);
    TapUi("HardTab");
    Frames(5);
    EXPECT_EQ(LevelButtons().size(), ShippedLevelSettings().hard_levels.size());
    EXPECT_EQ(List()->shownCategory(), LevelsCategories::Hard);
    EXPECT_EQ(engine.Find("CategoryText")->GetBehaviour<platform::UiText>()->text, "HARD");
    TapUi("CloseButton");
    Frames(30);
    // Closing removes the buttons as well as hiding the panel, so the next opening starts from an
    // empty list.
    EXPECT_TRUE(LevelButtons().empty());
    EXPECT_FALSE(Shown("LevelPanel"));
}

TEST_F(MenuTest, ALevelButtonStoresTheChoiceAndOpensTheGame) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Prefs::SetInt(UnlockKey(LevelsCategories::Normal), 3);
    Open(kSceneMenu);
    TapUi("LevelsButton");
    Frames(20);
    TapUi("NormalTab");
    Frames(20);
    // Index 2 is level 3, the highest open with the unlock at 3, so the edge of the lock is tested
    // along with the choice.
    Tap(LevelButtons()[2]->object().GetBehaviour<platform::RectTransform>()->screenRect().center());
    Frames(3);
    EXPECT_EQ(engine.activeSceneIndex(), kGameBuildIndex);
    EXPECT_EQ(Prefs::GetString(kKeySelectedCategory), "Normal");
    EXPECT_EQ(Prefs::GetInt(kKeyCurrentLevelIndex, 0), 3);
    EXPECT_EQ(LevleGeneartor::instance->currentCategory, LevelsCategories::Normal);
}

struct MapCase {
    int currentLevel;
    int appended;
    bool controller;
};

class LevelMapTest : public MenuTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(LevelMapTest, AppendsASectionPerEightLevelsPlayed) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Prefs::SetInt(kKeyCurrentLevelIndex, GetParam().currentLevel);
    Open(kSceneMenu);
    LevelMapMaker* map = List()->map_maker.get();
    // Counted before the wait, so sections the map has from the start do not enter the result.
    const int before = map->sectionCount();
    Seconds(2.1);
    EXPECT_EQ(map->sectionCount() - before, GetParam().appended);
    EXPECT_EQ(map->controllerEnabled(), GetParam().controller);
}

// The appended count is the current level divided by 8, rounded down: 7 gives 0, 8 gives 1, 23
// gives 2 and 64 gives 8. The controller is on in the cases where something was appended.
INSTANTIATE_TEST_SUITE_P(Cases, LevelMapTest,
                         ::testing::Values(MapCase{1, 0, false}, MapCase{7, 0, false},
                                           MapCase{8, 1, true}, MapCase{23, 2, true},
                                           MapCase{64, 8, true}));

TEST_F(MenuTest, ThePrivacyButtonOfTheDataPanelOpensThePolicy) {
    Open(kSceneMenu);
    Frames(20);
    TapUi("Canvas/GdprPanel/Card/PolicyButton");
    ASSERT_FALSE(OpenedUrls().empty());
    EXPECT_EQ(OpenedUrls().back(), GameSettings().privacy_Policy_Link);
    EXPECT_EQ(Prefs::GetInt(kKeyGdprStatus, -1), -1);  // looking is not answering
}

struct SocialCase {
    const char* button;
    std::string url;
};

void PrintTo(const SocialCase& c, std::ostream* os) {
    *os << c.button;
}

class SocialPageTest : public MenuTest, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(SocialPageTest, TheFollowSheetOpensThePageAndHighlightsIt) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Open(kSceneMenu);
    const std::string button = std::string("Canvas/FollowPanel/Card/") + GetParam().button;
    // Hidden, the sheet lets taps through to the menu below it.
    EXPECT_NE(HitAt(button), GetParam().button);
    TapUi("FollowButton");
    ASSERT_EQ(HitAt(button), GetParam().button);
    TapUi(button);
    ASSERT_FALSE(OpenedUrls().empty());
    EXPECT_EQ(OpenedUrls().back(), GetParam().url);
    // Both rings are checked, so a highlight on the wrong page fails as surely as a missing one.
    for (const char* page : {"InstagramButton", "FacebookButton"}) {
        auto* ring = engine.Find(std::string("Canvas/FollowPanel/Card/") + page + "Highlight")
                         ->GetBehaviour<platform::UiImage>();
        EXPECT_EQ(ring->enabled(), page == std::string(GetParam().button)) << page;
    }
    TapUi("CloseFollowButton");
    EXPECT_NE(HitAt(button), GetParam().button);
    EXPECT_EQ(HitAt("PlayButton"), "PlayButton");
}

// The addresses are put together from the settings, so a changed user name or page needs no edit
// here.
INSTANTIATE_TEST_SUITE_P(
    Pages, SocialPageTest,
    ::testing::Values(SocialCase{"InstagramButton",
                                 "https://instagram.com/_u/" + GameSettings().instagram_username},
                      SocialCase{"FacebookButton",
                                 "fb://page/" + GameSettings().facebook_page_ID}));

TEST_F(MenuTest, QuitShowsTheFarewellAndEndsTheProgram) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Open(kSceneMenu);
    EXPECT_FALSE(Shown("QuitPanel"));
    EXPECT_FALSE(engine.quitRequested());
    TapUi("QuitButton");
    EXPECT_TRUE(Shown("QuitPanel"));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MenuTest, HomeLeavesForTheHub) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Open(kSceneMenu);
    TapUi("HubButton");
    Frames(2);
    EXPECT_EQ(engine.activeSceneName(), "MainMenu");
}

TEST_F(MenuTest, TheMusicSwitchIsRememberedAndSurvivesSceneLoads) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Open(kSceneMenu);
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.0f);  // off until switched on
    EXPECT_TRUE(Shown("MusicOnButton"));
    TapUi("MusicOnButton");
    // The default is the opposite of the value expected, here 0 for a stored 1 and further down 1
    // for a stored 0, so a key that was not written fails the check.
    EXPECT_EQ(Prefs::GetInt(kKeyMusicEnabled, 0), 1);
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(Shown("MusicOffButton"));
    EXPECT_FALSE(Shown("MusicOnButton"));
    MusicController* music = MusicController::instance;
    ASSERT_NE(music, nullptr);
    Prefs::SetInt(kKeyCurrentLevelIndex, 1);
    Open(kSceneGame);
    EXPECT_EQ(MusicController::instance, music);  // kept across the load
    Open(kSceneMenu);
    EXPECT_TRUE(Shown("MusicOffButton"));
    TapUi("MusicOffButton");
    EXPECT_EQ(Prefs::GetInt(kKeyMusicEnabled, 1), 0);
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.0f);
}

class ShopTest : public MenuTest {
  protected:
    ShopSystem_Manager* Shop() const { return ShopSystem_Manager::instance; }
    tubeShopListManager* Tubes() const { return engine.FindBehaviour<tubeShopListManager>(true); }
    backgShopListManager* Backs() const { return engine.FindBehaviour<backgShopListManager>(true); }
};

// panel indexes the shop's panels and its tabButtons alike: 0 is the front, 1 the backgrounds and
// 2 the bottle skins.
struct TabCase {
    const char* menuButton;
    int panel;
};

class ShopTabTest : public ShopTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(ShopTabTest, TheMenuButtonOpensItsTabOnceThenTheFront) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Open(kSceneMenu);
    TapUi(GetParam().menuButton);
    Frames(3);
    ASSERT_EQ(engine.activeSceneIndex(), kShopBuildIndex);
    EXPECT_EQ(Shop()->openPanel(), GetParam().panel);
    EXPECT_FALSE(Shop()->tabButtons[GetParam().panel]->activeSelf());
    // The request to open a tab is spent on use. If either key stayed set, the plain opening
    // further down would land on that tab instead of panel 0.
    EXPECT_EQ(Prefs::GetInt(kKeyOpenBottleTab, 0), 0);
    EXPECT_EQ(Prefs::GetInt(kKeyOpenBackgroundTab, 0), 0);
    TapUi("HomeButton");
    Frames(3);
    Open(kSceneShop);
    EXPECT_EQ(Shop()->openPanel(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tabs, ShopTabTest,
                         ::testing::Values(TabCase{"BottleSkinsButton", 2},
                                           TabCase{"BackgroundsButton", 1},
                                           TabCase{"ShopButton", 0}));

TEST_F(ShopTest, ABoughtSkinIsPaidSelectedKeptAfterARestartAndUsedByTheGame) {
    // 150 coins cover the second skin, which costs 100, but the 50 left do not cover the third.
    Prefs::SetInt(kKeyCoins, 150);
    Open(kSceneShop);
    TapUi("BottlesTab");
    Frames(2);
    ASSERT_EQ(Tubes()->cards.size(), 4u);
    EXPECT_EQ(Tubes()->cards[0].label->text, "Selected");
    Tap(Tubes()
            ->cards[1]
            .button->object()
            .GetBehaviour<platform::RectTransform>()
            ->screenRect()
            .center());
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Prefs::GetInt(kKeySelectedTube, 0), 1);
    EXPECT_EQ(Tubes()->cards[1].label->text, "Selected");
    EXPECT_EQ(Tubes()->cards[0].label->text, "Use");
    EXPECT_EQ(engine.Find("Canvas/TopBar/Coins/Count")->GetBehaviour<platform::UiText>()->text,
              "50");
    // Too expensive: the panel, and nothing charged or selected.
    Tap(Tubes()
            ->cards[2]
            .button->object()
            .GetBehaviour<platform::RectTransform>()
            ->screenRect()
            .center());
    Frames(20);
    EXPECT_TRUE(Shown("NotEnoughCoinsPanel"));
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Prefs::GetInt(kKeySelectedTube, 0), 1);

    // A restart: the store is reopened from its file and every screen built again.
    platform::Prefs::Close();
    // Closing and reopening the file means the values read from here on come from disk, not from
    // memory.
    platform::Prefs::Open(folder_ / "prefs.sqlite");
    // The settings object lives for the whole program, so its flag is cleared by hand as a restart
    // would do. The skin still counts as bought below, which shows that the stored data restores
    // it.
    GameSettings().shopTubes[1].isOpened = false;
    Open(kSceneShop);
    TapUi("BottlesTab");
    Frames(2);
    EXPECT_FALSE(Tubes()->cards[1].priceRow->activeSelf());
    EXPECT_EQ(Tubes()->cards[1].label->text, "Selected");
    // Using the free skin again costs nothing; the bought one stays bought.
    Tap(Tubes()
            ->cards[0]
            .button->object()
            .GetBehaviour<platform::RectTransform>()
            ->screenRect()
            .center());
    // Going back to the bought skin must charge nothing: the coins stay at 50, though its price of
    // 100 could not be paid.
    Tap(Tubes()
            ->cards[1]
            .button->object()
            .GetBehaviour<platform::RectTransform>()
            ->screenRect()
            .center());
    EXPECT_EQ(Coins(), 50);

    Prefs::SetInt(kKeyCurrentLevelIndex, 15);
    Open(kSceneGame);
    ASSERT_FALSE(Bottles().empty());
    // Skin 1 was the last one chosen, and the first bottle's style is compared by name with it.
    EXPECT_EQ(Bottles()[0]->bottleSprite->style.name, BottleSkinStyleAt(1).name);
}

TEST_F(ShopTest, ABoughtBackgroundShowsInThePreviewAndBehindTheGame) {
    Prefs::SetInt(kKeyCoins, 500);
    Open(kSceneShop);
    TapUi("BackgroundsTab");
    Frames(2);
    Tap(Backs()
            ->cards[2]
            .button->object()
            .GetBehaviour<platform::RectTransform>()
            ->screenRect()
            .center());
    // The price is taken from the settings, so the check holds for any price that 500 coins can
    // pay.
    EXPECT_EQ(Coins(), 500 - GameSettings().shopBackgrounds[2].coinsNumber_To_Unlock);
    EXPECT_EQ(Backs()->previewSprite->styleIndex, 2);
    EXPECT_EQ(Prefs::GetInt(BackBoughtKey(2), 0), 1);
    Prefs::SetInt(kKeyCurrentLevelIndex, 3);
    Open(kSceneGame);
    EXPECT_EQ(LevleGeneartor::instance->BackgroundImage->styleIndex, 2);
}

TEST_F(ShopTest, TooFewCoinsForABackgroundWritesTheLine) {
    // The capture has to exist before the tap, or the line would be written with nothing
    // listening.
    platform::LogCapture log;
    Open(kSceneShop);
    TapUi("BackgroundsTab");
    Frames(2);
    Tap(Backs()
            ->cards[1]
            .button->object()
            .GetBehaviour<platform::RectTransform>()
            ->screenRect()
            .center());
    EXPECT_TRUE(log.Contains("not enough coins you have, please recharge your coins"));
    EXPECT_EQ(Prefs::GetInt(kKeySelectedBack, 0), 0);
}

}  // namespace
}  // namespace watersort::testing
