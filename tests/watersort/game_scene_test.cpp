/*
 * Plays Water Sort levels in a running game scene and checks what the player would see, how the
 * board changes and what is stored. A test opens a level through the stored category and index,
 * then plays the board as dealt or one laid out by hand, tapping bottles and buttons as pointer
 * events. Pours need frames to pass, so tests step time before they judge a result, or stop at a
 * chosen phase to catch the scene in mid-pour. Results are read back from the scene's singletons,
 * the bottles and the key-value store. That store starts empty, so a test that needs coins or an
 * earlier unlock writes them itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/box_collider_2d.h"
#include "platform/render/screen.h"
#include "tests/watersort/scene_fixture.h"
#include "watersort/bottle_rules.h"
#include "watersort/game_controller_watersort.h"
#include "watersort/game_sc_manger.h"
#include "watersort/general_game_settings.h"
#include "watersort/hint_controller.h"
#include "watersort/pour_solver.h"

namespace watersort::testing {
namespace {

using platform::Prefs;

// Links the live scene to the solver. BoardNow keeps the order of Bottles(), so the from and to of
// a solver move can go straight to TapBottle as indexes.
class GameSceneTest : public WaterSortSceneTest {
  protected:
    // The board the scene set up, in colour ids.
    levels::Puzzle BoardNow() const {
        // Colours get ids from 1 in the order they are first met, scanning bottles from first to
        // last and layers from the bottom up. Bottles "BA" and "AB" become {1, 2} and {2, 1}. The
        // ids depend only on the arrangement, so equal boards give equal puzzles, but so do two
        // boards that differ only by a consistent swap of colours.
        levels::Puzzle p;
        std::vector<platform::Color> seen;
        for (BottleController* b : Bottles()) {
            levels::PuzzleBottle pb;
            pb.count = b->numberOfColorsInBottle;
            for (int i = 0; i < pb.count; ++i) {
                auto it = std::find_if(seen.begin(), seen.end(), [&](const platform::Color& c) {
                    return ColorsMatch(c, b->bottleColors[i]);
                });
                if (it == seen.end()) {
                    seen.push_back(b->bottleColors[i]);
                    // push_back may move the vector's storage and always invalidates the end
                    // iterator, so the iterator is taken afresh before the id is computed from its
                    // distance to begin().
                    it = seen.end() - 1;
                }
                pb.layers[i] = static_cast<uint8_t>(1 + (it - seen.begin()));
            }
            p.bottles.push_back(pb);
        }
        p.colours = static_cast<int>(seen.size());
        return p;
    }
    // Plays the solver's solution of the board by tapping source and target of every pour.
    void PlaySolution() {
        const levels::SolveResult solution = levels::Solve(BoardNow());
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its
        // own expectations with the board unplayed.
        ASSERT_TRUE(solution.solved()) << levels::DescribePuzzle(BoardNow());
        for (const levels::Pour& pour : solution.moves) {
            TapBottle(pour.from);
            TapBottle(pour.to);
            // The next move was computed for the board after this pour, and a target tapped while
            // another pour is tilting starts no pour, so everything has to settle first.
            WaitForPours();
        }
    }
    static int Reward() { return GameSettings().coinsNumberRewarded_bottleFillsUp; }
};

struct SampleLevel {
    LevelsCategories category;
    // Counted from 1, as the store keeps it: index 1 plays element 0 of the category's list.
    int index;
};

class SolutionReplayTest : public GameSceneTest,
                           public ::testing::WithParamInterface<SampleLevel> {};

// The solver's moves, tapped into the real scene, win the level: the rules the tool proves
// levels with are the rules the game plays by.
TEST_P(SolutionReplayTest, TappingTheSolverSolutionWinsTheLevel) {
    StartLevel(GetParam().category, GetParam().index);
    const int colours = LevleGeneartor::instance->m_currentLevel.Numberofbottles_FilledToWin;
    PlaySolution();
    EXPECT_EQ(LevleGeneartor::instance->bottle_fulled, colours);
    // The fixture clears the store, so the balance starts at 0 and holds nothing but the rewards,
    // one for each completed bottle.
    EXPECT_EQ(Coins(), colours * Reward());
    EXPECT_TRUE(GameScManger::instance->winStarted());
    // The panel opens about two seconds after the win starts, so half a second is left as margin.
    Seconds(2.5);
    EXPECT_TRUE(Shown("WinPanel"));
    // The fallback of 1 cannot pass by accident: the lowest index played is 1, which expects 2.
    EXPECT_EQ(Prefs::GetInt(UnlockKey(GetParam().category), 1), GetParam().index + 1);
}

INSTANTIATE_TEST_SUITE_P(Samples, SolutionReplayTest,
                         ::testing::Values(SampleLevel{LevelsCategories::Easy, 1},
                                           SampleLevel{LevelsCategories::Easy, 4},
                                           SampleLevel{LevelsCategories::Easy, 6},
                                           SampleLevel{LevelsCategories::Easy, 13},
                                           SampleLevel{LevelsCategories::Easy, 14},
                                           SampleLevel{LevelsCategories::Easy, 15},
                                           SampleLevel{LevelsCategories::Normal, 1},
                                           SampleLevel{LevelsCategories::Hard, 200}),
                         [](const auto& info) {
                             // GoogleTest needs unique parameter names within a suite, so a
                             // category and index pair may be listed only once.
                             return std::string(CategoryName(info.param.category)) +
                                    std::to_string(info.param.index);
                         });

// A window made narrower mid-level lays the bottles out again at once, inside the new view, and
// the level is still won by taps where the bottles now stand.
TEST_F(GameSceneTest, AResizedWindowLaysTheBottlesOutAgainAtOnce) {
    StartLevel(LevelsCategories::Hard, 200);
    TapBottle(0);  // a lifted bottle keeps its lift
    // The lift is measured against the bottle's resting place before the resize, so it can be
    // compared with the height above the new slot afterwards.
    const float lift = Bottles()[0]->object().position().y - Bottles()[0]->originalPosition.y;
    // The fixture's 540 x 960 screen has an aspect of 0.5625 and this one 0.36, so the visible
    // width changes enough to force a new layout.
    platform::Screen::FollowWindow(360, 1000);
    Frames(1);
    const platform::Camera* camera = platform::Camera::main();
    const std::vector<glm::vec3> slots =
        BottleSlotLayout(static_cast<int>(LevleGeneartor::instance->bottlesPositions.size()),
                         camera->orthographicSize, platform::Screen::aspect());
    // The orthographic size is half the visible height, so multiplying by the aspect gives half
    // the width: a size of 3 at 0.36 shows 1.08 units to either side of the centre.
    const float halfWidth = camera->orthographicSize * platform::Screen::aspect();
    for (std::size_t i = 0; i < Bottles().size(); ++i) {
        const BottleController& bottle = *Bottles()[i];
        EXPECT_NEAR(bottle.originalPosition.x, slots[i].x, 1e-4f) << i;
        EXPECT_NEAR(bottle.object().position().x, slots[i].x, 1e-4f) << i;
        // The 0.25 leaves room for the bottle's own width around its centre, so a bottle cut by
        // the edge fails as well as one wholly outside.
        EXPECT_LT(std::abs(bottle.object().position().x) + 0.25f, halfWidth) << i;
    }
    EXPECT_NEAR(Bottles()[0]->object().position().y - slots[0].y, lift, 1e-4f);
    // The second tap puts the lifted bottle down. Left selected, it would take the solution's
    // first tap as its target and shift the pairing of source and target taps.
    TapBottle(0);
    Frames(30);
    PlaySolution();
    Seconds(2.5);
    EXPECT_TRUE(Shown("WinPanel"));
}

// The won level's panel: the glow behind its stars turns steadily and Next breathes; the
// coins-earned popup switches itself off 1.2 s after the latest completed bottle.
TEST_F(GameSceneTest, TheWinPanelGlowsAndTheCoinsPopupSwitchesItselfOff) {
    StartLevel(LevelsCategories::Easy, 1);
    GameScManger& screen = *GameScManger::instance;
    screen.givePlayerBottleCoins();
    Seconds(0.6);
    screen.givePlayerBottleCoins();
    // The popup is now 1.4 s past the first bottle and 0.8 s past the second, so it is still up
    // only if the second call restarted the 1.2 s. Another 0.5 s makes that 1.3 s, and it must be
    // gone.
    Seconds(0.8);
    EXPECT_TRUE(Shown("CoinsEarned")) << "counted from the second bottle";
    Seconds(0.5);
    EXPECT_FALSE(Shown("CoinsEarned"));

    PlaySolution();
    Seconds(3.0);
    ASSERT_TRUE(Shown("WinPanel"));
    const platform::SceneObject* glow = engine.Find("WinPanel")->FindInChildren("BackLight");
    ASSERT_NE(glow, nullptr);
    const float before = glow->localEulerAngles().z;
    Seconds(0.5);
    // Half a second at 90 degrees a second is 45 degrees. Adding 360 before fmod handles a turn
    // through zero: from 340 to 25 the plain difference is -315, which becomes 45.
    EXPECT_NEAR(std::fmod(glow->localEulerAngles().z - before + 360.0f, 360.0f), 45.0f, 2.0f);
    float largest = 0.0f;
    // The button's size keeps changing, so the peak over half a second is checked rather than the
    // size in one particular frame.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        largest = std::max(largest, engine.Find("NextButton")->localScale().x);
    }
    EXPECT_GT(largest, 1.05f);
}

// A hint shown while the window is resized keeps its rings on the two bottles it names.
TEST_F(GameSceneTest, AHintsRingsFollowTheBottlesOfAResizedWindow) {
    StartLevel(LevelsCategories::Hard, 200);
    TapUi("HintButton");
    // The hint takes a varying number of frames to arrive. The cap keeps a search that never
    // finishes from hanging the run, and the ring assertions below then report it.
    for (int i = 0; i < 100000 && HintController::instance->waiting(); ++i) {
        Frames(1);
    }
    platform::Screen::FollowWindow(360, 1000);
    Frames(2);
    HintController& hints = *HintController::instance;
    for (const platform::SpriteRenderer* ring : {hints.sourceRing.get(), hints.targetRing.get()}) {
        ASSERT_TRUE(ring->object().activeInHierarchy());
        const auto bottles = Bottles();
        EXPECT_TRUE(std::any_of(bottles.begin(), bottles.end(), [ring](BottleController* b) {
            return glm::distance(b->object().position(), ring->object().position()) < 1e-4f;
        }));
    }
}

TEST_F(GameSceneTest, WinShowsThePanelAfterTwoSecondsWithTheLevelAndSendsTheEvents) {
    // The capture has to exist before the level starts, because the started event is logged while
    // the scene opens.
    platform::LogCapture log;
    StartLevel(LevelsCategories::Easy, 2);
    EXPECT_TRUE(log.Contains("Analytics event level+2_started level+2_started=started"));
    EXPECT_EQ(
        engine.Find("Canvas/TopBar/Title/LevelNumber")->GetBehaviour<platform::UiText>()->text,
        "Level 2");
    const levels::SolveResult solution = levels::Solve(BoardNow());
    ASSERT_TRUE(solution.solved());
    for (const levels::Pour& pour : solution.moves) {
        TapBottle(pour.from);
        TapBottle(pour.to);
        // WaitForPours would keep stepping after the win had begun and use up part of the two
        // seconds measured below. This loop stops in the frame where the win starts; 300 frames,
        // or 5 s, is only a limit.
        for (int i = 0; i < 300 && AnyBottleBusy() && !GameScManger::instance->winStarted(); ++i) {
            Frames(1);
        }
    }
    ASSERT_TRUE(GameScManger::instance->winStarted());
    Seconds(1.9);
    EXPECT_FALSE(Shown("WinPanel"));
    // Hidden at 1.9 s and shown at 2.2 s brackets the two-second delay without depending on the
    // exact frame.
    Seconds(0.3);
    EXPECT_TRUE(Shown("WinPanel"));
    EXPECT_TRUE(log.Contains("level+2_completed=_completed"));
    TapUi("NextButton");
    Frames(3);
    EXPECT_EQ(engine.activeSceneName(), kSceneGame);
    EXPECT_EQ(Prefs::GetInt(kKeyCurrentLevelIndex, 0), 3);
}

TEST_F(GameSceneTest, AnUnknownCategoryPlaysTheEasyList) {
    // The keys are written directly because StartLevel takes the enum and so cannot store a
    // category name the game does not know.
    Prefs::SetString(kKeySelectedCategory, "Expert");
    Prefs::SetInt(kKeyCurrentLevelIndex, 1);
    Open(kSceneGame);
    EXPECT_EQ(LevleGeneartor::instance->currentCategory, LevelsCategories::Easy);
    EXPECT_EQ(LevleGeneartor::instance->selectedCategoryLevels,
              static_cast<int>(ShippedLevelSettings().Easy_levels.size()));
    EXPECT_EQ(Bottles().size(),
              ShippedLevelSettings().Easy_levels[0].numberOfBottlesOnlevel.size());
    EXPECT_FLOAT_EQ(platform::Camera::main()->orthographicSize, 3.3f);  // two colours
    auto text = [&](std::string_view path) {
        return engine.Find(path)->GetBehaviour<platform::UiText>()->text;
    };
    EXPECT_EQ(text("Canvas/StartBanner/LevelText/Text"), "Level 1");
    EXPECT_EQ(text("Canvas/StartBanner/DifficultyText/Text"), "Easy");
}

TEST_F(GameSceneTest, AFourColourLevelDealsFourDistinctColoursToEveryBottle) {
    StartLevel(LevelsCategories::Easy, 5);
    EXPECT_FLOAT_EQ(platform::Camera::main()->orthographicSize, 2.96f);
    // Gathers the layers of the filled bottles. Four of each colour in total, with no colour twice
    // in one bottle, means that each colour is spread over four different bottles.
    std::vector<platform::Color> all;
    for (BottleController* b : Bottles()) {
        if (b->numberOfColorsInBottle == 0) {
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                EXPECT_FALSE(ColorsMatch(b->bottleColors[i], b->bottleColors[j]));
            }
            all.push_back(b->bottleColors[i]);
        }
    }
    for (const platform::Color& c : all) {
        EXPECT_EQ(std::count_if(all.begin(), all.end(),
                                [&](const platform::Color& o) { return ColorsMatch(c, o); }),
                  4);
    }
}

// The expected unlock is the larger of the stored one and the level after the one won: 7 stored
// and level 3 won gives max(7, 4) = 7, while 3 stored and level 9 won gives max(3, 10) = 10.
struct UnlockCase {
    int stored;
    int won;
    int expected;
};

class UnlockTest : public GameSceneTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, WinningNeverLowersTheUnlock) {
    Prefs::SetInt(UnlockKey(LevelsCategories::Easy), GetParam().stored);
    StartLevel(LevelsCategories::Easy, GetParam().won);
    LevleGeneartor::instance->openTheWinsLevel();
    EXPECT_EQ(Prefs::GetInt(UnlockKey(LevelsCategories::Easy), 1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnlockTest,
                         ::testing::Values(UnlockCase{7, 3, 7}, UnlockCase{7, 7, 8},
                                           UnlockCase{1, 1, 2}, UnlockCase{3, 9, 10}));

TEST_F(GameSceneTest, NextOnTheLastLevelReturnsToTheMenu) {
    platform::LogCapture log;
    const int last = static_cast<int>(ShippedLevelSettings().hard_levels.size());
    StartLevel(LevelsCategories::Hard, last);
    LevleGeneartor::instance->loadNextLevel();
    Frames(3);
    EXPECT_TRUE(log.Contains("you finish the game"));
    EXPECT_EQ(engine.activeSceneName(), kSceneMenu);
    // The stored index stays on the last level instead of moving past it, so opening the game
    // again still finds a level.
    EXPECT_EQ(Prefs::GetInt(kKeyCurrentLevelIndex, 0), last);
}

// A stored index the category does not have (the level data shrank) plays the nearest level,
// and winning, next and skip all go on from the level that was played.
struct StaleIndexCase {
    // 100000 lies past the end and plays the last level; 0 and -3 lie before the start and play
    // level 1.
    int stored;
    int played;  // 0: the category's last level
};

class StaleIndexTest : public GameSceneTest,
                       public ::testing::WithParamInterface<StaleIndexCase> {};

TEST_P(StaleIndexTest, ProgressGoesOnFromTheLevelPlayed) {
    const int last = static_cast<int>(ShippedLevelSettings().Easy_levels.size());
    const int played = GetParam().played ? GetParam().played : last;
    StartLevel(LevelsCategories::Easy, GetParam().stored);
    EXPECT_EQ(LevleGeneartor::instance->m_currentLevel.level_name,
              "level" + std::to_string(played));
    LevleGeneartor::instance->openTheWinsLevel();
    // For the last level this expects an unlock one past the end of the list, so the unlock can be
    // larger than the number of levels.
    EXPECT_EQ(Prefs::GetInt(UnlockKey(LevelsCategories::Easy), 1), played + 1);
    LevleGeneartor::instance->loadNextLevel();
    Frames(3);
    if (played < last) {
        EXPECT_EQ(engine.activeSceneName(), kSceneGame);
        EXPECT_EQ(Prefs::GetInt(kKeyCurrentLevelIndex, 0), played + 1);
    } else {
        EXPECT_EQ(engine.activeSceneName(), kSceneMenu);
    }
}

TEST_P(StaleIndexTest, SkipGoesOnFromTheLevelPlayed) {
    const int last = static_cast<int>(ShippedLevelSettings().Easy_levels.size());
    const int played = GetParam().played ? GetParam().played : last;
    StartLevel(LevelsCategories::Easy, GetParam().stored);
    // Called directly, the skip goes through with the empty balance of a fresh store. The price
    // belongs to the button, which SkipTest covers.
    LevleGeneartor::instance->Skip_Level();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt(UnlockKey(LevelsCategories::Easy), 1), played + 1);
    EXPECT_EQ(engine.activeSceneName(), played < last ? kSceneGame : kSceneMenu);
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleIndexTest,
                         ::testing::Values(StaleIndexCase{100000, 0}, StaleIndexCase{0, 1},
                                           StaleIndexCase{-3, 1}));

// The rows place the price at 60 coins: 100 leaves 40, exactly 60 is enough and leaves 0, and 59
// is refused with level and balance unchanged. The amounts are literals, so a new price needs new
// rows. A 0 in index or indexAfter stands for the last level, whose number is known only once the
// level data is loaded.
struct SkipCase {
    int index;  // 0: the category's last level
    int coins;
    std::string_view scene;
    int indexAfter;
    int coinsAfter;
};

class SkipTest : public GameSceneTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipTest, SkipPaysUnlocksAndMovesOnOrFinishes) {
    const int last = static_cast<int>(ShippedLevelSettings().normale_levels.size());
    const SkipCase& c = GetParam();
    const int index = c.index ? c.index : last;
    Prefs::SetInt(kKeyCoins, c.coins);
    StartLevel(LevelsCategories::Normal, index);
    TapUi("SkipButton");
    Frames(3);
    EXPECT_EQ(engine.activeSceneName(), c.scene);
    EXPECT_EQ(Prefs::GetInt(kKeyCurrentLevelIndex, 0), c.indexAfter ? c.indexAfter : last);
    EXPECT_EQ(Coins(), c.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkipTest,
                         ::testing::Values(SkipCase{4, 100, kSceneGame, 5, 40},
                                           SkipCase{0, 60, kSceneMenu, 0, 0},
                                           SkipCase{4, 59, kSceneGame, 4, 59}));

TEST_F(GameSceneTest, SkipWithoutEnoughCoinsShowsThePanelAndCharges) {
    Prefs::SetInt(kKeyCoins, 10);
    StartLevel(LevelsCategories::Easy, 3);
    TapUi("SkipButton");
    Frames(20);
    EXPECT_TRUE(Shown("NotEnoughCoinsPanel"));
    EXPECT_EQ(Coins(), 10);
    TapUi("OkButton");
    Frames(20);
    EXPECT_FALSE(Shown("NotEnoughCoinsPanel"));
}

TEST_F(GameSceneTest, ExtraBottlesAreLimitedToTwoAndThenToTheSlots) {
    StartLevel(LevelsCategories::Easy, 15);
    const size_t start = Bottles().size();
    TapUi("AddBottleButton");
    Frames(2);
    EXPECT_EQ(Bottles().size(), start + 1);
    EXPECT_EQ(Bottles().back()->numberOfColorsInBottle, 0);
    TapUi("AddBottleButton");
    Frames(2);
    EXPECT_EQ(Bottles().size(), start + 2);
    EXPECT_EQ(GameScManger::instance->v_btl, 2);
    EXPECT_TRUE(Shown("Canvas/BottomBar/AddBottleButton/UsedUp"));
    TapUi("AddBottleButton");
    // Called past the button, so the limit of two has to hold in the method itself and not only in
    // the used-up control.
    GameScManger::instance->reward_player_addBottle();
    Frames(2);
    EXPECT_EQ(Bottles().size(), start + 2);
    // Past the board's slots the generator itself spawns nothing.
    LevleGeneartor::instance->addAnotherBottle();
    Frames(2);
    EXPECT_EQ(Bottles().size(), start + 2);
}

TEST_F(GameSceneTest, ARunOfThreeIntoATargetWithTwoMovesTwo) {
    StartLevel(LevelsCategories::Easy, 15);
    // Letters run from the bottom up. Three A lie on top of the source and the target has 4 - 2 =
    // 2 free places, so two layers move: the source is left with BA and the target holds CAAA.
    SetBottle(0, "BAAA");
    SetBottle(1, "CA");
    TapBottle(0);
    TapBottle(1);
    WaitForPours();
    EXPECT_EQ(Bottles()[0]->numberOfColorsInBottle, 2);
    EXPECT_EQ(Bottles()[1]->numberOfColorsInBottle, 4);
    EXPECT_TRUE(ColorsMatch(Bottles()[0]->topColor, ColourOf('A')));
    EXPECT_EQ(Bottles()[0]->numberOfTopColorLayers, 1);
}

TEST_F(GameSceneTest, AFullTargetRefusesAMatchingColourAndShakesTheSource) {
    StartLevel(LevelsCategories::Easy, 15);
    // Captured only after the level has opened, so the message found below comes from the taps and
    // not from the scene's start.
    platform::LogCapture log;
    SetBottle(0, "BA");
    SetBottle(1, "CBAA");
    const glm::vec3 home = Bottles()[0]->object().position();
    TapBottle(0);
    TapBottle(1);
    EXPECT_TRUE(log.Contains("NOt_MatchedColor_Quill"));
    // Read straight after the tap, while the shake is still running; the 30 frames that follow let
    // it end before the height is compared.
    EXPECT_GT(Bottles()[0]->bottle_Animator->shakeLeft(), 0.0f);
    Frames(30);
    EXPECT_EQ(Bottles()[0]->numberOfColorsInBottle, 2);
    EXPECT_EQ(Bottles()[1]->numberOfColorsInBottle, 4);
    EXPECT_NEAR(Bottles()[0]->object().position().y, home.y, 1e-4f);
    // A refused pour must leave no history entry, or the player could later pay to undo a move
    // that never happened.
    EXPECT_TRUE(GameController_watersort::instance->undoElements.empty());
}

TEST_F(GameSceneTest, AnEmptySourceIsRefusedThoughTheTargetWouldAccept) {
    StartLevel(LevelsCategories::Easy, 15);
    SetBottle(0, "");
    SetBottle(1, "");
    TapBottle(0);
    TapBottle(1);
    Frames(30);
    EXPECT_FALSE(AnyBottleBusy());
    EXPECT_TRUE(GameController_watersort::instance->undoElements.empty());
}

TEST_F(GameSceneTest, OneLayerIntoAnEmptyBottleTiltsTheFullWay) {
    StartLevel(LevelsCategories::Easy, 15);
    SetBottle(0, "A");
    SetBottle(1, "");
    TapBottle(0);
    TapBottle(1);
    // Read without waiting for the pour, since the tilt and the layer count are already settled
    // when the second tap is handled.
    EXPECT_EQ(Bottles()[0]->rotationIndex, 3);
    EXPECT_EQ(Bottles()[0]->numberOfColorsToTransfer, 1);
}

TEST_F(GameSceneTest, AFullBottleOfOneColourCountsThreeButPoursAllFour) {
    StartLevel(LevelsCategories::Easy, 15);
    SetBottle(0, "AAAA");
    SetBottle(1, "");
    // The checked tilt numbers agree with 3 minus the layers left behind. With three counted, one
    // would stay, giving 3 - 1 = 2; once all four are to go, none stays and the index is 3.
    EXPECT_EQ(Bottles()[0]->numberOfTopColorLayers, 3);
    EXPECT_EQ(Bottles()[0]->rotationIndex, 2);
    TapBottle(0);
    TapBottle(1);
    EXPECT_EQ(Bottles()[0]->numberOfColorsToTransfer, 4);
    EXPECT_EQ(Bottles()[0]->rotationIndex, 3);
    WaitForPours();
    EXPECT_EQ(Bottles()[0]->numberOfColorsInBottle, 0);
    EXPECT_EQ(Bottles()[1]->numberOfColorsInBottle, 4);
    EXPECT_TRUE(Bottles()[1]->doesBottle_full);
}

TEST_F(GameSceneTest, TappingTheSelectedBottleLowersIt) {
    StartLevel(LevelsCategories::Easy, 15);
    const float home = Bottles()[2]->object().position().y;
    TapBottle(2);
    EXPECT_GT(Bottles()[2]->object().position().y, home);
    EXPECT_EQ(GameController_watersort::instance->FirstBottle.get(), Bottles()[2]);
    TapBottle(2);
    EXPECT_NEAR(Bottles()[2]->object().position().y, home, 1e-4f);
    EXPECT_EQ(GameController_watersort::instance->FirstBottle.get(), nullptr);
}

TEST_F(GameSceneTest, AControlOverABottleTakesTheTap) {
    StartLevel(LevelsCategories::Easy, 15);
    BottleController* under = nullptr;
    const auto* button = engine.Find("UndoButton")->GetBehaviour<platform::RectTransform>();
    const glm::vec2 point = button->screenRect().center();
    SetBottle(0, "AB");
    // Move a bottle under the button, then tap there.
    under = Bottles()[0];
    // Only x and y of the converted point are used. The bottle goes back to z = 0, so it lies
    // exactly under the button's centre and one tap could reach either.
    const glm::vec3 world = platform::Camera::main()->ScreenToWorldPoint({point.x, point.y, 10.0f});
    under->object().setPosition({world.x, world.y, 0.0f});
    // With no coins, the undo button answers by opening the panel, which proves that the tap
    // reached the button, while the empty selection proves that the bottle did not get it.
    Prefs::SetInt(kKeyCoins, 0);
    Tap(point);
    EXPECT_EQ(GameController_watersort::instance->FirstBottle.get(), nullptr);
    Frames(20);
    EXPECT_TRUE(Shown("NotEnoughCoinsPanel"));
}

TEST_F(GameSceneTest, ATapDuringATiltKeepsTheNewSelection) {
    StartLevel(LevelsCategories::Easy, 15);
    SetBottle(0, "BA");
    SetBottle(1, "A");
    SetBottle(2, "CD");
    SetBottle(3, "");
    TapBottle(0);
    TapBottle(1);
    for (int i = 0; i < 60 && Bottles()[0]->pourPhase() != BottleController::PourPhase::Tilting;
         ++i) {
        Frames(1);
    }
    // Makes sure the taps below fall inside the tilt; otherwise the second pair would be an
    // ordinary pour and the test would prove nothing.
    ASSERT_FALSE(GameController_watersort::instance->is_transform_avilibal);
    TapBottle(2);
    TapBottle(3);
    EXPECT_EQ(GameController_watersort::instance->FirstBottle.get(), Bottles()[2]);
    EXPECT_EQ(Bottles()[3]->numberOfColorsInBottle, 0);
    // The single entry belongs to the first pour, so the second pair of taps recorded nothing.
    EXPECT_EQ(GameController_watersort::instance->undoElements.size(), 1u);
}

// Both reasons to refuse apply here, as the store holds no coins and no pour was made. The lack of
// coins is the one the player is told about; the next test has coins and gets no panel.
TEST_F(GameSceneTest, UndoWithoutEnoughCoinsShowsThePanelEvenWithNothingToUndo) {
    StartLevel(LevelsCategories::Easy, 15);
    TapUi("UndoButton");
    Frames(20);
    EXPECT_TRUE(Shown("NotEnoughCoinsPanel"));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(GameSceneTest, UndoWithAnEmptyHistoryChargesNothing) {
    Prefs::SetInt(kKeyCoins, 30);
    StartLevel(LevelsCategories::Easy, 15);
    TapUi("UndoButton");
    Frames(20);
    EXPECT_FALSE(Shown("NotEnoughCoinsPanel"));
    EXPECT_EQ(Coins(), 30);
}

TEST_F(GameSceneTest, UndosRestoreThePoursOneByOneToTheStart) {
    Prefs::SetInt(kKeyCoins, 100);
    StartLevel(LevelsCategories::Easy, 15);
    const levels::Puzzle start = BoardNow();
    const levels::SolveResult solution = levels::Solve(start);
    ASSERT_GE(solution.moves.size(), 3u);
    // boards[i] is the board before pour i, so undoing from i = 2 down to 0 must meet boards[2],
    // boards[1] and boards[0] in turn. The fourth entry is the board the undoing starts from.
    std::vector<levels::Puzzle> boards = {start};
    for (int i = 0; i < 3; ++i) {
        TapBottle(solution.moves[i].from);
        TapBottle(solution.moves[i].to);
        WaitForPours();
        boards.push_back(BoardNow());
    }
    const int price = GameSettings().coinsNumber_to_UndoMoves;
    for (int i = 2; i >= 0; --i) {
        TapUi("UndoButton");
        Frames(2);
        EXPECT_EQ(levels::DescribePuzzle(BoardNow()), levels::DescribePuzzle(boards[i]));
    }
    // Only the three prices are gone. Had one of the pours completed a bottle, its undo would have
    // taken the reward back, so the sum holds either way.
    EXPECT_EQ(Coins(), 100 - 3 * price);
    TapUi("UndoButton");
    Frames(2);
    EXPECT_EQ(Coins(), 100 - 3 * price);  // refused: nothing left to undo
    for (BottleController* b : Bottles()) {
        const float f = b->bottleMaskSR->GetFloat("_FillAmount");
        // The liquid must sit exactly at the table's level for the layer count, with nothing left
        // over from a pour's animation.
        EXPECT_FLOAT_EQ(f, b->fillamounts[b->numberOfColorsInBottle]);
    }
}

TEST_F(GameSceneTest, ACompletingPourLocksCountsOnceAndItsUndoReversesAllOfIt) {
    StartLevel(LevelsCategories::Easy, 15);
    SetBottle(0, "BA");
    SetBottle(1, "AAA");
    TapBottle(0);
    TapBottle(1);
    WaitForPours();
    BottleController* target = Bottles()[1];
    EXPECT_TRUE(target->doesBottle_full);
    EXPECT_FALSE(target->t_1);
    EXPECT_TRUE(target->fullVFX);
    EXPECT_FALSE(target->object().GetBehaviour<platform::BoxCollider2D>()->enabled());
    EXPECT_EQ(LevleGeneartor::instance->bottle_fulled, 1);
    EXPECT_EQ(Coins(), Reward());
    EXPECT_EQ(engine.FindAllNamed("BottleFullEffect").size(), 1u);
    // A tap on the locked bottle finds nothing to hit.
    TapBottle(*target);
    EXPECT_EQ(GameController_watersort::instance->FirstBottle.get(), nullptr);
    platform::SceneObject* effect = target->fullVFX.get();
    ASSERT_NE(effect, nullptr);

    // Paying the undo with the reward and undoing the completion leaves the balance below 0.
    TapUi("UndoButton");
    Frames(2);
    EXPECT_FALSE(target->doesBottle_full);
    EXPECT_TRUE(target->t_1);
    EXPECT_FALSE(target->fullVFX);
    // The bottle lets go of its effect during the undo; one more frame is given for the object
    // itself to leave the scene. The search includes switched-off objects, so merely hiding the
    // effect would fail.
    Frames(1);
    EXPECT_TRUE(engine.FindAllNamed("BottleFullEffect", true).empty());
    EXPECT_TRUE(target->object().GetBehaviour<platform::BoxCollider2D>()->enabled());
    EXPECT_EQ(LevleGeneartor::instance->bottle_fulled, 0);
    // Starting from 0, the reward comes in, the undo price goes out and the reward is taken back,
    // which leaves minus the price. The button accepts the undo only because one reward covers
    // that price.
    EXPECT_EQ(Coins(), Reward() - GameSettings().coinsNumber_to_UndoMoves - Reward());
    EXPECT_LT(Coins(), 0);
    EXPECT_EQ(target->numberOfColorsInBottle, 3);
    EXPECT_EQ(Bottles()[0]->numberOfColorsInBottle, 2);
}

// Decided: an undo pressed while a pour is still on its way waits for that pour to book its
// layers, then takes it back, so counts never leave 0..4.
TEST_F(GameSceneTest, AnUndoDuringATiltWaitsForThePourThenTakesItBack) {
    // Enough for one undo. The pour ends as CAAA, a full but mixed bottle, so no reward comes in
    // and the final balance is 20 minus the price.
    Prefs::SetInt(kKeyCoins, 20);
    StartLevel(LevelsCategories::Easy, 15);
    SetBottle(0, "BAA");
    SetBottle(1, "CA");
    TapBottle(0);
    TapBottle(1);
    for (int i = 0; i < 60 && Bottles()[0]->pourPhase() != BottleController::PourPhase::Tilting;
         ++i) {
        Frames(1);
    }
    ASSERT_EQ(Bottles()[0]->pourPhase(), BottleController::PourPhase::Tilting);
    // Called directly because a tap on the button would step two frames, and the tilt just
    // confirmed could be over by then.
    GameScManger::instance->UndoMoveCLicked();
    EXPECT_EQ(GameScManger::instance->pendingUndos(), 1);
    WaitForPours();
    EXPECT_EQ(GameScManger::instance->pendingUndos(), 0);
    // Two A move over, giving 1 and 4 layers, and the waiting undo returns them, giving 3 and 2
    // again.
    EXPECT_EQ(Bottles()[0]->numberOfColorsInBottle, 3);
    EXPECT_EQ(Bottles()[1]->numberOfColorsInBottle, 2);
    EXPECT_EQ(Coins(), 20 - GameSettings().coinsNumber_to_UndoMoves);
    EXPECT_TRUE(GameController_watersort::instance->undoElements.empty());
}

// What leaves the source's lip during the tilt arrives in the target, frame by frame, with
// the stream shown from the lip straight down while it flows.
TEST_F(GameSceneTest, TheTargetRisesByWhatTheSourceLoses) {
    StartLevel(LevelsCategories::Easy, 15);
    SetBottle(0, "BAA");
    SetBottle(1, "A");
    BottleController* source = Bottles()[0];
    BottleController* target = Bottles()[1];
    const float sourceStart = source->bottleMaskSR->GetFloat("_FillAmount");
    const float targetStart = target->bottleMaskSR->GetFloat("_FillAmount");
    TapBottle(0);
    TapBottle(1);
    bool streamed = false;
    while (source->pourPhase() == BottleController::PourPhase::FlyingOut ||
           source->pourPhase() == BottleController::PourPhase::Tilting) {
        Frames(1);
        // The phase is read again because the frame just stepped may have started or ended the
        // tilt; levels are compared only when the frame leaves the bottle still tilting.
        if (source->pourPhase() != BottleController::PourPhase::Tilting) {
            continue;
        }
        const float lost = sourceStart - source->bottleMaskSR->GetFloat("_FillAmount");
        const float gained = target->bottleMaskSR->GetFloat("_FillAmount") - targetStart;
        // Both bottles measure their liquid on the same fill scale, so the two differences can be
        // compared directly in each tilting frame.
        EXPECT_NEAR(lost, gained, 1e-4f);
        if (lost > 0.0f && source->lineRenderer->enabled()) {
            streamed = true;
            const auto& points = source->lineRenderer->points;
            ASSERT_EQ(points.size(), 2u);
            // The first point is the upper end: the stream is 1.3 units long, and equal x values
            // keep it vertical however far the bottle leans.
            EXPECT_NEAR(points[0].y - points[1].y, 1.3f, 1e-4f);
            EXPECT_NEAR(points[0].x, points[1].x, 1e-4f);
        }
    }
    // Guards against a loop that passes without ever seeing the stream, in which case the checks
    // on its points would not have run.
    EXPECT_TRUE(streamed);
    EXPECT_EQ(target->numberOfColorsInBottle, 3);
    EXPECT_FLOAT_EQ(target->bottleMaskSR->GetFloat("_FillAmount"), target->fillamounts[3]);
    // The target ends exactly on the level for three layers, while the source is allowed a small
    // difference from its level for one.
    EXPECT_NEAR(source->bottleMaskSR->GetFloat("_FillAmount"), source->fillamounts[1], 0.01f);
    WaitForPours();
    EXPECT_NEAR(source->object().eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(GameSceneTest, TheSoundSwitchIsRemembered) {
    StartLevel(LevelsCategories::Easy, 15);
    // The fallback of -1 tells an unset key from a stored 0. The store was cleared, so the 1 was
    // written while the scene opened.
    EXPECT_EQ(Prefs::GetInt(kKeySoundStatus, -1), 1);
    TapUi("SoundButton");
    EXPECT_EQ(Prefs::GetInt(kKeySoundStatus, -1), 0);
    EXPECT_TRUE(Shown("Canvas/TopBar/SoundButton/SoundOff"));
    // Opening the scene again rebuilds the button, so its picture can come only from the stored
    // setting; a start that wrote 1 over it would fail here.
    Open(kSceneGame);
    EXPECT_EQ(Prefs::GetInt(kKeySoundStatus, -1), 0);
    EXPECT_TRUE(Shown("Canvas/TopBar/SoundButton/SoundOff"));
    EXPECT_FALSE(Shown("Canvas/TopBar/SoundButton/SoundOn"));
}

}  // namespace
}  // namespace watersort::testing
