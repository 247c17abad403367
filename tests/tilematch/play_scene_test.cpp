// The "Play" scene driven headless through the frame loop by taps on tiles and buttons.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/device.h"
#include "platform/core/text_file.h"
#include "platform/render/screen.h"
#include "tests/tilematch/play_fixture.h"
#include "tilematch/buy_item_popup.h"
#include "tilematch/notification_popup.h"
#include "tilematch/star_group.h"

namespace tilematch::testing {
namespace {

// Kinds for the bar tests. Only their being different matters there: three tiles of A make a
// triple, while a lone B stays in the bar.
constexpr int A = 18;
constexpr int B = 19;

// Gives tiles kinds of the test's choosing (the logic reads `itemType` only).
void SetKinds(const std::vector<ItemTile*>& tiles, const std::vector<int>& kinds) {
    // The loop runs over kinds, so tiles must be at least as long; callers assert that first.
    // Tiles past the end of kinds keep the kind the level gave them.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        tiles[i]->itemType = kinds[i];
    }
}

// Maps each kind to the number of tiles of it still on the board. Comparing two such maps ignores
// where tiles lie, so it fits a check made across a shuffle.
std::map<int, int> KindCounts() {
    std::map<int, int> counts;
    for (const ItemTile* tile : PlayDriver::Board()->BoardTiles()) {
        ++counts[tile->itemType];
    }
    return counts;
}

int Stock(ITEMHELP_TYPE type) {
    return Config::GetCount_ItemHelp(type);
}

// Each sample level played through the scene by the level tool's strategy ends on the win
// screen, with the level advanced and its stars stored; level 1 starts with its tutorial.
TEST(PlaySceneTest, TheToolsStrategyWinsSampleLevelsByTaps) {
    for (const int level : {1, 6, 40}) {
        PlayDriver driver("replay" + std::to_string(level));
        driver.StartLevel(level);
        // The model is a snapshot of the untouched board. From here each tap that the scene
        // accepts must be made on the model too, or the strategy would choose from a position the
        // scene has already left.
        BoardPlay model = driver.ModelOfBoard();
        ASSERT_TRUE(driver.TouchableMatches(model)) << level;
        if (level == 1) {
            ASSERT_TRUE(driver.IsShown("Tut1"));
            const std::vector<ItemTile*> before = driver.Touchable();
            const int n = model.TileCount();
            // Outside the tutorial's tiles nothing reacts.
            ItemTile* other = *std::find_if(before.begin(), before.end(),
                                            [](const ItemTile* t) { return !t->isTileTutorial; });
            driver.TapItemTile(*other);
            EXPECT_EQ(other->itemTileState, ITEMTILE_STATE::FLOOR);
            // The tutorial's triple is the last three tile indices, so a level of n tiles takes
            // n-3, n-2 and n-1. Each tap is mirrored on the model, because PlayWithStrategy
            // carries on from this same position.
            for (int t = n - 3; t < n; ++t) {
                ASSERT_TRUE(driver.TapTile(t));
                model.Tap(t);
                driver.Seconds(0.3);
            }
            EXPECT_FALSE(driver.IsShown("Tut1"));
            EXPECT_TRUE(Config::GetTut(1));
            driver.Seconds(1.0);
        }
        EXPECT_EQ(driver.PlayWithStrategy(model), BoardPlay::Outcome::Won) << level;
        EXPECT_EQ(Config::gameState, GAME_STATE::WIN) << level;
        EXPECT_TRUE(driver.IsShown("WinPopup")) << level;
        // Winning level 6, for example, must make the stored play level 7, and the stars kept for
        // level 6 must equal those the meter still held at the win.
        EXPECT_EQ(Config::ReadPlayLevel(), level + 1);
        EXPECT_EQ(Config::LevelStar(level), driver.Game()->starGroup->GetCurrStar());
    }
}

TEST(PlaySceneTest, TilesJoinTheirKindInTheBarAndTriplesVanish) {
    PlayDriver driver("triple");
    driver.StartLevel(6);
    const std::vector<ItemTile*> tiles = driver.Touchable();
    ASSERT_GE(tiles.size(), 4u);
    // With the first three taps the bar gets A, then B, then A. The second A is put beside the
    // first instead of at the end, which gives A, A, B.
    SetKinds(tiles, {A, B, A, A});
    const int firstPosition = tiles[0]->indexShowTile;  // the tile itself is freed once matched
    const int piggy = Config::GetPiggyBank();
    for (int i = 0; i < 3; ++i) {
        driver.TapItemTile(*tiles[static_cast<std::size_t>(i)]);
        driver.Seconds(0.1);
    }
    EXPECT_EQ(driver.Board()->BarKinds(), (std::vector<int>{A, A, B}));
    // Only 0.1 seconds after its tap the third tile is still on its way, drawn on the moving
    // layer, although BarKinds already counts it.
    EXPECT_EQ(tiles[2]->sortingLayer(), "Move");
    driver.TapItemTile(*tiles[3]);
    driver.Seconds(0.1);
    // The fourth tap completes the triple, but the match waits for the tiles to land. The bar
    // therefore still lists all three A tiles here and has dropped them half a second later.
    EXPECT_EQ(driver.Board()->BarKinds(), (std::vector<int>{A, A, A, B}));
    driver.Seconds(0.5);
    EXPECT_EQ(driver.Board()->BarKinds(), (std::vector<int>{B}));
    EXPECT_EQ(Config::GetPiggyBank(), piggy + 5);
    // Four tiles were sent and three were matched, so only B can still be undone; a matched tile
    // must leave the undo list because its object is about to be freed.
    EXPECT_EQ(driver.Board()->listCheckUndo_ItemTileSlots.size(), 1u);
    driver.Seconds(1.5);
    // The board list keeps an empty entry for a freed tile, so positions of other tiles do not
    // shift. By now tiles[0] dangles, which is why the position was read before the taps.
    EXPECT_EQ(driver.Board()->listItemTiles[static_cast<std::size_t>(firstPosition)].get(),
              nullptr);
}

TEST(PlaySceneTest, AFullBarLosesOnceThenTheRevivedBoardPlaysOn) {
    PlayDriver driver("lose");
    driver.StartLevel(6);
    const std::vector<ItemTile*> tiles = driver.Touchable();
    ASSERT_GE(tiles.size(), 8u);
    // Eight different kinds, so no triple can form and the first seven tiles fill the bar.
    SetKinds(tiles, {11, 12, 13, 14, 15, 16, 17, 18});
    for (std::size_t i = 0; i < 8; ++i) {
        driver.TapItemTile(*tiles[i]);  // the eighth is ignored: the bar is full
    }
    // No time has passed between the taps, so a tile takes its slot when it is tapped and not when
    // it lands. Otherwise the eighth tap would still find room.
    EXPECT_EQ(driver.Board()->listItemSlots.size(), 7u);
    EXPECT_EQ(tiles[7]->itemTileState, ITEMTILE_STATE::FLOOR);
    driver.Seconds(1.0);
    // The loss is not declared at once: the game is still being played one second after the last
    // tap and is lost by one and a half seconds.
    EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
    driver.Seconds(0.5);
    EXPECT_EQ(Config::gameState, GAME_STATE::LOSE);
    EXPECT_TRUE(driver.IsShown("LosePopup"));

    Config::SetCoin(150);
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.TapNamed("BtnContinueCoin"));
    driver.Seconds(0.6);
    EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
    EXPECT_TRUE(driver.Game()->isRevive);
    // Continuing costs 100 coins: 150 - 100 leaves 50.
    EXPECT_EQ(Config::currCoin, 50);
    EXPECT_TRUE(driver.Board()->listItemSlots.empty());
    // The revive hands the bar's seven tiles back to the board rather than discarding them, so the
    // board again holds as many tiles as the level's data describes.
    EXPECT_EQ(driver.Board()->BoardTiles().size(), driver.Board()->listItemTileDatas.size());
}

TEST(PlaySceneTest, TheSeventhTileThatMakesATripleDoesNotLose) {
    PlayDriver driver("seventh");
    driver.StartLevel(6);
    const std::vector<ItemTile*> tiles = driver.Touchable();
    ASSERT_GE(tiles.size(), 7u);
    // Four single kinds and then three of A: the seventh tile fills the bar and completes a triple
    // at the same moment.
    SetKinds(tiles, {11, 12, 13, 14, A, A, A});
    for (std::size_t i = 0; i < 7; ++i) {
        driver.TapItemTile(*tiles[i]);
    }
    EXPECT_EQ(driver.Board()->listItemSlots.size(), 7u);
    // Two seconds is longer than the time in which a full bar without a triple loses, so still
    // playing afterwards shows that the match was counted before the loss.
    driver.Seconds(2.0);
    EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
    EXPECT_EQ(driver.Board()->BarKinds(), (std::vector<int>{11, 12, 13, 14}));
}

TEST(PlaySceneTest, UndoTakesTheLastTileBackAndAnEmptyStockSellsOne) {
    PlayDriver driver("undo");
    driver.StartLevel(6);
    ItemTile* tile = driver.Touchable().front();
    driver.TapItemTile(*tile);
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.TapNamed("Btnundo"));
    driver.Seconds(0.5);
    EXPECT_EQ(Stock(ITEMHELP_TYPE::UNDO), 2);
    EXPECT_TRUE(driver.Board()->listItemSlots.empty());
    // Undo must restore the tile completely: back on the floor, open to touch again and drawn on
    // its own floor's layer. Layer names count from one, so floorIndex 0 is drawn on "Floor1".
    EXPECT_EQ(tile->itemTileState, ITEMTILE_STATE::FLOOR);
    EXPECT_TRUE(tile->GetTouch_Avaiable());
    EXPECT_EQ(tile->sortingLayer(), "Floor" + std::to_string(tile->floorIndex + 1));

    ASSERT_TRUE(driver.TapNamed("Btnundo"));  // nothing to undo: no charge
    EXPECT_EQ(Stock(ITEMHELP_TYPE::UNDO), 2);

    // The stock is changed directly in Config, so the game is told to refresh its item counts
    // before the button is pressed.
    Config::SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, 0);
    driver.Game()->SetUpdate_CountItem();
    ASSERT_TRUE(driver.TapNamed("Btnundo"));
    driver.Seconds(0.5);
    EXPECT_EQ(Config::gameState, GAME_STATE::SHOP);
    EXPECT_TRUE(driver.IsShown("BuyItemPopup"));
    // The price is 100 coins. With 60 the purchase is refused and the stock stays at 0; with 160
    // it goes through, leaving 60 coins and one undo.
    Config::SetCoin(60);
    ASSERT_TRUE(driver.TapNamed("BtnBuy", "BuyItemPopup"));
    EXPECT_EQ(NotificationPopup::lastNotification(), "Not enough Coin!");
    EXPECT_EQ(Stock(ITEMHELP_TYPE::UNDO), 0);
    Config::SetCoin(160);
    ASSERT_TRUE(driver.TapNamed("BtnBuy", "BuyItemPopup"));
    EXPECT_EQ(NotificationPopup::lastNotification(), "Buy Success!");
    EXPECT_EQ(Stock(ITEMHELP_TYPE::UNDO), 1);
    EXPECT_EQ(Config::currCoin, 60);
    ASSERT_TRUE(driver.TapNamed("BtnClose", "BuyItemPopup"));
    driver.Seconds(1.0);
    // Closing the popup must also bring the state back from SHOP to PLAYING, a second being
    // allowed for it to go away.
    EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
    EXPECT_FALSE(driver.IsShown("BuyItemPopup"));
}

TEST(PlaySceneTest, ShuffleKeepsTheKindsAndSuggestSendsATriple) {
    PlayDriver driver("items");
    driver.StartLevel(6);
    const std::map<int, int> before = KindCounts();
    ASSERT_TRUE(driver.TapNamed("Btnshuffle"));
    driver.Seconds(0.5);
    EXPECT_EQ(KindCounts(), before);
    EXPECT_EQ(Stock(ITEMHELP_TYPE::SHUFFLE), 3);

    // Counted after the shuffle, so the drop of three that follows can only come from the suggest
    // item.
    const std::size_t onBoard = driver.Board()->BoardTiles().size();
    ASSERT_TRUE(driver.TapNamed("Btnbulb"));
    driver.Seconds(0.1);
    // The item is charged when it is pressed, before its three tiles have finished matching.
    EXPECT_EQ(Stock(ITEMHELP_TYPE::SUGGEST), 3);
    driver.Seconds(1.0);
    EXPECT_EQ(driver.Board()->BoardTiles().size(), onBoard - 3);
    // The three tiles sent share a kind, so they vanish as a triple and leave the bar empty.
    EXPECT_TRUE(driver.Board()->listItemSlots.empty());
}

// Levels 3 and 4 open their item's tutorial: taps on tiles do nothing until the item is used.
TEST(PlaySceneTest, HelpItemTutorialsBlockTilesUntilTheItemIsUsed) {
    struct Case {
        int level;
        const char* button;
        // A pointer to the live flag, not a copy of its value, because the same case reads it both
        // before and after the button is pressed.
        bool* showing;
        int tut;
    };
    const Case cases[] = {{3, "Btnbulb", &Config::isShowTut3, 3},
                          {4, "Btnshuffle", &Config::isShowTut4, 4}};
    for (const Case& c : cases) {
        PlayDriver driver("tut" + std::to_string(c.level));
        driver.StartLevel(c.level);
        EXPECT_TRUE(*c.showing) << c.level;
        // The tile is one that could normally be sent, so its staying on the floor shows that the
        // tutorial blocks it and not a tile lying on top.
        ItemTile* tile = driver.Touchable().front();
        driver.TapItemTile(*tile);
        EXPECT_EQ(tile->itemTileState, ITEMTILE_STATE::FLOOR) << c.level;
        ASSERT_TRUE(driver.TapNamed(c.button));
        EXPECT_FALSE(*c.showing) << c.level;
        EXPECT_TRUE(Config::GetTut(c.tut)) << c.level;
    }
}

// "tut_2" defaults to 1; when cleared, the undo tutorial opens after the first send.
TEST(PlaySceneTest, TheUndoTutorialOpensAfterASendAndClosesWithTheUndo) {
    PlayDriver driver("tut2");
    // Cleared before the level starts, so that the undo tutorial still counts as unseen when the
    // first tile is sent.
    platform::Prefs::SetInt("tut_2", 0);
    driver.StartLevel(2);
    // Nothing has been sent yet, so there is nothing to undo and the tutorial must stay closed.
    EXPECT_FALSE(Config::isShowTut2);
    const std::vector<ItemTile*> tiles = driver.Touchable();
    driver.TapItemTile(*tiles[0]);
    driver.Seconds(0.5);
    EXPECT_TRUE(Config::isShowTut2);
    driver.TapItemTile(*tiles[1]);
    EXPECT_EQ(tiles[1]->itemTileState, ITEMTILE_STATE::FLOOR);
    ASSERT_TRUE(driver.TapNamed("Btnundo"));
    EXPECT_FALSE(Config::isShowTut2);
    EXPECT_TRUE(Config::GetTut(2));
}

TEST(PlaySceneTest, TheIdleHandComesAfterTenSecondsFromLevelFive) {
    for (const int level : {3, 5}) {
        PlayDriver driver("idle" + std::to_string(level));
        // Marks level 3's own tutorial as done; otherwise it would open there and the level would
        // not be idling in ordinary play.
        Config::SetTut(3);
        driver.StartLevel(level);
        driver.Seconds(9.0);
        EXPECT_FALSE(driver.IsShown("HandGuide2")) << level;
        driver.Seconds(1.5);
        // One check covers both cases after 10.5 idle seconds: level 3 must show no hand and level
        // 5 must show it.
        EXPECT_EQ(driver.IsShown("HandGuide2"), level >= 5) << level;
        if (level >= 5) {
            driver.TapItemTile(*driver.Touchable().front());
            EXPECT_FALSE(driver.IsShown("HandGuide2"));
        }
    }
}

TEST(PlaySceneTest, PauseStopsTapsAndTheMeterUntilContinue) {
    PlayDriver driver("pause");
    driver.StartLevel(6);
    driver.Seconds(6.0);  // past the meter's grace time
    ASSERT_TRUE(driver.TapNamed("BtnPause"));
    EXPECT_EQ(Config::gameState, GAME_STATE::PAUSE);
    // Read after pausing, so the later comparison can be exact: a stopped meter leaves the very
    // same float, and even one frame of draining would change it.
    const float score = driver.Game()->starGroup->score;
    driver.Seconds(1.0);
    ItemTile* tile = driver.Touchable().front();
    driver.TapItemTile(*tile);
    EXPECT_EQ(tile->itemTileState, ITEMTILE_STATE::FLOOR);
    EXPECT_EQ(driver.Game()->starGroup->score, score);
    ASSERT_TRUE(driver.TapNamed("BtnContinue", "PausePopup"));
    driver.Seconds(1.0);
    EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
    driver.TapItemTile(*tile);
    // Checked with no time stepped after the tap, while the tile is still flying to its slot.
    EXPECT_EQ(tile->itemTileState, ITEMTILE_STATE::MOVE_TO_SLOT);
}

TEST(PlaySceneTest, AFingerOverATileLiftsItUntilItLeaves) {
    PlayDriver driver("hover");
    driver.StartLevel(6);
    ItemTile* tile = driver.Touchable().front();
    // Within a floor, a step right adds 1 to the order and a step up in y takes off 20. A tile at
    // x 2, y 3 gets 2 - 60 + 400 = 342, and the one at x 2, y 2 gets 362.
    EXPECT_EQ(tile->sortingOrder(), tile->posTile.x - 20 * tile->posTile.y + 400);
    driver.input->QueuePointerDown(driver.ScreenOf(*tile));
    driver.Seconds(0.2);
    EXPECT_EQ(tile->sortingLayer(), "Hover");
    EXPECT_NEAR(tile->objGroup->localScale().x, 1.1f, 1e-3f);
    // The finger slides off the tile while still held down, so leaving alone has to put the tile
    // back, without any release.
    driver.input->QueuePointerMove({5.0f, 5.0f});
    driver.Seconds(0.2);
    EXPECT_EQ(tile->sortingLayer(), "Floor" + std::to_string(tile->floorIndex + 1));
    EXPECT_NEAR(tile->objGroup->localScale().x, 1.0f, 1e-3f);
    driver.input->QueuePointerUp({5.0f, 5.0f});
    driver.Seconds(0.1);
}

TEST(PlaySceneTest, TheChosenLevelIsKeptInRange) {
    struct Case {
        int stored;    // -1: none
        int selected;  // 0: none
        int played;
    };
    // A stored level above the last one is cut to 1000, no stored level starts at 1, and a
    // selected level 7 wins over a stored 3.
    const Case cases[] = {{1500, 0, 1000}, {-1, 0, 1}, {3, 7, 7}};
    for (const Case& c : cases) {
        PlayDriver driver("choice");
        if (c.stored >= 0) {
            platform::Prefs::SetInt("CURR_LEVEL", c.stored);
        }
        // Loading has to follow the preference write, since it is what carries the stored level
        // into Config; the selection is set afterwards so that loading cannot replace it.
        Config::LoadAll();
        Config::isSelectLevel = c.selected > 0;
        Config::currSelectLevel = c.selected;
        driver.engine.LoadScene(kScenePlay);
        driver.Seconds(0.1);
        EXPECT_EQ(driver.Game()->level, c.played) << c.stored;
        // The selection is used up by the scene, so the next load falls back to the stored level.
        EXPECT_FALSE(Config::isSelectLevel);
    }
}

TEST(PlaySceneTest, ADamagedTemplateShowsAMessageWithAHomeButton) {
    PlayDriver driver("damaged");
    const auto root =
        std::filesystem::temp_directory_path() / ("tm_damaged_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "TileMatch/DM_Level");
    ASSERT_TRUE(
        platform::WriteTextFileAtomic(root / "TileMatch/DM_Level/Level9.json", "{\"floors\":["));
    platform::Resources::SetRoot(root.string());
    driver.StartLevel(9);
    EXPECT_TRUE(driver.IsShown("MessagePanel"));
    // Either outcome is accepted: no board at all, or a board without tiles.
    EXPECT_TRUE(driver.Board() == nullptr || driver.Board()->BoardTiles().empty());
    EXPECT_TRUE(driver.TapNamed("BtnMessageHome"));
    driver.Seconds(0.2);
    EXPECT_EQ(driver.engine.activeSceneName(), std::string(kSceneMenu));
    std::filesystem::remove_all(root);
}

TEST(StarGroupTest, TheMeterDrainsAfterTheGraceTimeAndLosesStarsAtTheThresholds) {
    platform::Engine engine;
    auto* stars = engine.CreateObject("Stars")->AddBehaviour<StarGroup>();
    stars->InitStarGroup(ConfigLevelGame{});
    // Stars are lost near 31, 56 and 81 seconds. Each loss is bracketed 0.2 seconds on either
    // side, which leaves room for the 0.05 second step and for rounding in the sum.
    const std::pair<double, int> checkpoints[] = {{30.8, 3}, {31.2, 2}, {55.8, 2},
                                                  {56.2, 1}, {80.8, 1}, {81.2, 0}};
    double t = 0.0;
    for (const auto& [at, held] : checkpoints) {
        // Time runs on from one checkpoint to the next, so the checkpoints must be in ascending
        // order. The meter is ticked by hand and the engine's frames are never stepped.
        while (t < at) {
            stars->Tick(0.05f);
            t += 0.05;
        }
        EXPECT_EQ(stars->GetCurrStar(), held) << at;
    }

    struct Case {
        int held;
        float score;
        float after;
    };
    // AddScore adds 3 but never wins back a lost star. With three stars 73 becomes 76; with two it
    // stops at 74.99, and with one 48 + 3 stops at 49.99. The top is 100, so 99 does not become
    // 102.
    for (const Case c : {Case{3, 73.0f, 76.0f}, Case{2, 73.0f, 74.99f}, Case{1, 48.0f, 49.99f},
                         Case{3, 99.0f, 100.0f}}) {
        stars->InitStarGroup(ConfigLevelGame{});
        stars->currStar = c.held;
        stars->score = c.score;
        stars->AddScore();
        EXPECT_NEAR(stars->score, c.after, 1e-4f) << c.held << " " << c.score;
        EXPECT_EQ(stars->countDownTimeA, 0.0f);
    }
}

// A window made narrower mid-level widens the view at once: the whole board stays on screen,
// the bar sits on its interface anchor, and the tiles still take taps.
TEST(PlaySceneTest, AResizedWindowReframesTheBoardAtOnce) {
    struct ScreenReset {
        // Declared before the driver and so destroyed after it. The device settings are restored
        // even when an assertion leaves the test early, and later tests do not inherit the narrow
        // window.
        ~ScreenReset() { platform::ResetDevice(); }
    } reset;
    PlayDriver driver("resize");
    driver.StartLevel(6);
    platform::Screen::FollowWindow(400, 1000);
    driver.Seconds(0.1);
    const float aspect = platform::Screen::aspect();
    ASSERT_LT(aspect, 0.45f);
    const platform::Camera* camera = platform::Camera::main();
    // The orthographic size is half the view's height, and half the width is that times the
    // aspect. At 400 by 1000 the aspect is 0.4, so the size is 1.25 times the board's view width
    // and the full width just fits.
    EXPECT_NEAR(camera->orthographicSize, kBoardViewWidth / 2.0f / aspect, 1e-3f);
    const glm::vec2 screen = platform::Screen::size();
    for (const ItemTile* tile : PlayDriver::Board()->BoardTiles()) {
        const glm::vec2 at = driver.ScreenOf(*tile);
        EXPECT_TRUE(at.x > 0.0f && at.x < screen.x && at.y > 0.0f && at.y < screen.y)
            << at.x << "," << at.y;
    }
    const glm::vec2 anchor = PlayDriver::Game()->slotBGTranform->frame().Box().center;
    // The anchor is in screen pixels and the bar in world units, so the anchor is converted
    // through the resized camera before the two heights are compared.
    const float barY = camera->ScreenToWorldPoint({anchor.x, anchor.y, 10.0f}).y;
    EXPECT_NEAR(PlayDriver::Board()->slotBG->parent()->position().y, barY, 1e-3f);
    ItemTile* tile = PlayDriver::Touchable().front();
    driver.TapItemTile(*tile);
    driver.Seconds(0.5);
    EXPECT_EQ(tile->itemTileState, ITEMTILE_STATE::SLOT);
}

// A help item's count badge jumps now and then while its stock waits to be used, and always
// comes back to its size.
TEST(PlaySceneTest, AStockedHelpBadgeJumpsNowAndThen) {
    PlayDriver driver("badge");
    // Stock is given before the level starts so that the badge is showing from the first frame.
    Config::SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, 2);
    driver.StartLevel(6);
    const platform::SceneObject* badge = PlayDriver::Game()->items[0].objBG;
    ASSERT_TRUE(badge->activeInHierarchy());
    float largest = 1.0f;
    // Stepping 6 * 60 = 360 single frames catches the peak of a short jump. The bounds of 0.6 and
    // 1.6 on every frame would expose a scale that builds up from one jump to the next.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        driver.engine.StepFrames(1);
        largest = std::max(largest, badge->localScale().x);
        ASSERT_LT(badge->localScale().x, 1.6f) << frame;
        ASSERT_GT(badge->localScale().x, 0.6f) << frame;
    }
    EXPECT_GT(largest, 1.1f);
}

// In windowed desktop play an arrow follows the mouse, drawn over the interface, in place of
// the system cursor; the cursor comes back when the scene goes.
TEST(PlaySceneTest, WindowedPlayDrawsAPointerArrowOverTheInterface) {
    struct DeviceReset {
        ~DeviceReset() { platform::ResetDevice(); }
    } reset;
    PlayDriver driver("pointer");
    platform::Device().mousePointer = true;
    driver.StartLevel(6);
    // Placing the pointer over interface elements makes the draw order below meaningful: the arrow
    // has to come after the buttons beneath it.
    const glm::vec2 at{400.0f, 850.0f};  // over the help buttons
    driver.input->QueuePointerMove(at);
    driver.engine.StepFrames(2);
    const platform::SceneObject* arrow = driver.engine.Find("MousePointer");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(platform::Device().cursorVisible);
    const glm::vec3 pointer = platform::Camera::main()->ScreenToWorldPoint({at.x, at.y, 0.0f});
    // The object's position is not the arrow's tip: it sits 0.4 units right of the pointer and 0.4
    // below it, which puts the tip on the pointer itself.
    EXPECT_NEAR(arrow->position().x, pointer.x + 0.4f, 1e-3f);
    EXPECT_NEAR(arrow->position().y, pointer.y - 0.4f, 1e-3f);
    // The arrow is the last thing drawn, and its tip is at the pointer.
    const platform::DrawList& frame = driver.engine.System<platform::RenderSystem>().frame();
    ASSERT_FALSE(frame.commands().empty());
    // Commands are drawn in list order, so the last one is on top. Its first point is the tip,
    // allowed to be 3 pixels off.
    const platform::DrawCommand& last = frame.commands().back();
    ASSERT_FALSE(last.points.empty());
    EXPECT_NEAR(last.points.front().x, at.x, 3.0f);
    EXPECT_NEAR(last.points.front().y, at.y, 3.0f);
    driver.engine.LoadScene(std::string(kSceneMenu));
    driver.engine.StepFrames(2);
    EXPECT_TRUE(platform::Device().cursorVisible);
}

}  // namespace
}  // namespace tilematch::testing
