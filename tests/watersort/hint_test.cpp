#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/widget_facts.h"
#include "platform/ui/ui_text.h"
#include "tests/watersort/scene_fixture.h"
#include "watersort/bottle_rules.h"
#include "watersort/game_sc_manger.h"
#include "watersort/hint_controller.h"
#include "watersort/pour_solver.h"

namespace watersort::testing {
namespace {

class HintTest : public WaterSortSceneTest {
  protected:
    levels::Puzzle BoardNow() const {
        Level level;
        for (BottleController* b : Bottles()) {
            level.numberOfBottlesOnlevel.push_back(
                {"", b->bottleColors, b->numberOfColorsInBottle});
        }
        return *levels::PuzzleFromLevel(level, nullptr, nullptr);
    }
    // Taps Hint and steps frames until the hint is on screen; answers what the dump reports.
    nlohmann::json AskHint() {
        TapUi("HintButton");
        for (int i = 0; i < 100000 && HintController::instance->waiting(); ++i) {
            Frames(1);
        }
        nlohmann::json facts;
        platform::DescribeWidgetsOf(*engine.Find("HintMarker"), facts);
        return facts.value("hint", nlohmann::json());
    }
    void TapPath(const std::string& path) {
        platform::SceneObject* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        TapBottle(*o->GetBehaviour<BottleController>());
    }
    // Follows hints until the level is won; answers the pours made.
    int FollowHints() {
        int pours = 0;
        while (!GameScManger::instance->winStarted() && pours < 100) {
            const nlohmann::json hint = AskHint();
            EXPECT_EQ(hint.value("move", ""), "pour") << levels::DescribePuzzle(BoardNow());
            if (hint.value("move", "") != "pour") {
                break;
            }
            TapPath(hint["object"]);
            TapPath(hint["target"]);
            WaitForPours();
            ++pours;
        }
        return pours;
    }
};

struct HintCase {
    LevelsCategories category;
    int index;
    int ownPours;  // pours of the level's solution the player made first, the last one undone
};

class FollowHintsTest : public HintTest, public ::testing::WithParamInterface<HintCase> {};

// From the board as the player left it, every hint is the next pour of a shortest solution:
// following them wins in exactly the optimal number of pours, and the win panel counts them.
TEST_P(FollowHintsTest, HintsFromTheBoardAsItStandsWinInTheOptimalNumberOfPours) {
    platform::Prefs::SetInt(kKeyCoins, 500);  // the undo's price
    StartLevel(GetParam().category, GetParam().index);
    Seconds(1.0);
    const levels::SolveResult fromStart = levels::Solve(BoardNow());
    ASSERT_TRUE(fromStart.solved());
    for (int i = 0; i < GetParam().ownPours; ++i) {
        TapBottle(fromStart.moves[i].from);
        TapBottle(fromStart.moves[i].to);
        WaitForPours();
    }
    if (GetParam().ownPours > 0) {
        TapUi("UndoButton");
        WaitForPours();
    }
    const levels::SolveResult optimal = levels::Solve(BoardNow());
    ASSERT_EQ(optimal.outcome, levels::SolveOutcome::Optimal);
    EXPECT_EQ(FollowHints(), static_cast<int>(optimal.moves.size()));
    ASSERT_TRUE(GameScManger::instance->winStarted());
    Seconds(2.5);
    EXPECT_TRUE(Shown("WinPanel"));
    EXPECT_EQ(HintController::instance->winPanelCount->text,
              "Hints used: " + std::to_string(optimal.moves.size()));
}

INSTANTIATE_TEST_SUITE_P(Levels, FollowHintsTest,
                         ::testing::Values(HintCase{LevelsCategories::Hard, 3, 14},
                                           HintCase{LevelsCategories::Easy, 13, 2}),
                         [](const auto& info) {
                             return std::string(CategoryName(info.param.category)) +
                                    std::to_string(info.param.index);
                         });

// Every bottle full, no two tops alike: no pour at all, so no win.
TEST_F(HintTest, ABoardWithNoWayOutSaysSo) {
    StartLevel(LevelsCategories::Easy, 1);
    Seconds(1.0);
    const int n = static_cast<int>(Bottles().size());
    for (int i = 0; i < n; ++i) {
        std::string layers;
        for (int k : {1, 2, 3, 0}) {
            layers += static_cast<char>('A' + (i + k) % n);
        }
        SetBottle(i, layers);
    }
    const nlohmann::json hint = AskHint();
    EXPECT_EQ(hint.value("move", ""), "none");
    EXPECT_TRUE(Shown("NoWayOut"));
    EXPECT_EQ(engine.Find("Canvas/NoWayOut/Text")->GetBehaviour<platform::UiText>()->text,
              "No way out from here \u2014 undo or restart");
    EXPECT_FALSE(Shown("HintPointer"));
}

// A pour of the player's own takes the shown hint away: it was for the board before.
TEST_F(HintTest, APourOfThePlayersOwnTakesTheHintAway) {
    StartLevel(LevelsCategories::Easy, 4);
    Seconds(1.0);
    const nlohmann::json hint = AskHint();
    ASSERT_EQ(hint.value("move", ""), "pour");
    EXPECT_TRUE(Shown("HintPointer"));
    EXPECT_TRUE(Shown("HintSourceRing"));
    TapPath(hint["object"]);
    TapPath(hint["target"]);
    WaitForPours();
    EXPECT_FALSE(Shown("HintPointer"));
    nlohmann::json facts;
    platform::DescribeWidgetsOf(*engine.Find("HintMarker"), facts);
    EXPECT_FALSE(facts.contains("hint"));
}

}  // namespace
}  // namespace watersort::testing
