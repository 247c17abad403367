// The Hint button played through the real scene: a script that follows only the dumped hints
// wins, from the level as dealt and from a lot the player has already changed.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "parkingjam/hint_guide.h"
#include "platform/app/widget_facts.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_text.h"
#include "tests/parkingjam/scene/proven_swipes.h"
#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {

class HintTest : public SceneTest {
  protected:
    HintTest() { engine.System<platform::PhysicsWorld>(); }

    // Assets from 150 on are the challenges.
    void OpenLevel(int asset) {
        const bool challenge = asset >= 150;
        if (challenge) {
            GameManager::Instance().isChallangeLevel = true;
            GameManager::Instance().CurrentChallangeLevel = asset - 149;
        }
        SetProgress(challenge ? 1 : asset + 1);
        OpenScene();
        ASSERT_TRUE(Ready()) << "level " << asset << " was not built";
        CloseIntro();
        Seconds(4.0);  // past the generator's own end
    }

    // Taps Hint and steps until the hint is on screen; answers what the dump reports.
    nlohmann::json AskHint() {
        Click("Canvas/HUD/HintButton");
        StepUntil([] { return !HintGuide::instance->waiting(); }, 30.0);
        nlohmann::json facts;
        platform::DescribeWidgetsOf(*engine.Find("HintMarker"), facts);
        return facts.is_object() ? facts.value("hint", nlohmann::json::object())
                                 : nlohmann::json::object();
    }

    void DriveAndSettle(MovementScript& vehicle, bool forward, glm::vec2 swipe) {
        ASSERT_TRUE(StepUntil([&] { return WalkwayClearFor(vehicle, forward); }, 20.0));
        SwipeOn(vehicle.object(), swipe * 60.0f);
        ASSERT_TRUE(StepUntil(
            [&] { return vehicle.boundaryFlag || (!vehicle.startMoving && vehicle.stayBool); },
            10.0));
        engine.StepFrames(2);
    }

    // Follows only the dumped hints until the win panel opens; answers the hints followed.
    int FollowHints() {
        int followed = 0;
        int expectedLeft = -1;
        while (!handler().completePanel->activeSelf() && followed < 40) {
            const nlohmann::json hint = AskHint();
            if (!hint.contains("move")) {
                break;  // nothing left to hint: the winning vehicle is on its way to the gate
            }
            EXPECT_EQ(hint.value("move", ""), "swipe") << hint.dump();
            if (hint.value("move", "") != "swipe") {
                break;
            }
            const int left = HintGuide::instance->shown()->swipesLeft;
            if (expectedLeft >= 0) {
                EXPECT_EQ(left, expectedLeft) << "each hint is one swipe nearer the win";
            }
            expectedLeft = left - 1;
            auto* vehicle =
                engine.Find(hint["object"].get<std::string>())->GetBehaviour<MovementScript>();
            const glm::vec2 swipe{hint["swipe"][0].get<float>(), hint["swipe"][1].get<float>()};
            DriveAndSettle(*vehicle, hint["direction"] == "forward", swipe);
            EXPECT_FALSE(handler().levelFailed);
            ++followed;
        }
        EXPECT_EQ(expectedLeft, 0) << "the last hint was the winning swipe";
        StepUntil([&] { return handler().completePanel->activeSelf(); }, 30.0);
        return followed;
    }

    std::string HintsUsedLine() {
        const platform::UiText* text = HintGuide::instance->completeCount.get();
        return text ? text->text : "";
    }
};

struct HintCase {
    int asset;
    int ownSwipes;  // the player's own swipes first, one vehicle each, backward
    bool hammer;    // and one vehicle hammered away
};

class FollowHintsTest : public HintTest, public ::testing::WithParamInterface<HintCase> {};

// The tutorial level, a normal level, a boss level, one with pedestrians and a spinning
// barrier, and a challenge, as dealt and after the player's own moves: the hints alone win it
// (in the fewest swipes from the level as dealt), and the win panel counts them.
TEST_P(FollowHintsTest, FollowingOnlyTheHintsWinsTheLevel) {
    const HintCase c = GetParam();
    OpenLevel(c.asset);
    std::vector<MovementScript*> vehicles = Vehicles();
    for (int i = 0; i < c.ownSwipes; ++i) {
        MovementScript& v = *vehicles[static_cast<size_t>(i)];
        Drive(v, false);
        ASSERT_TRUE(
            StepUntil([&] { return v.boundaryFlag || (!v.startMoving && v.stayBool); }, 10.0));
    }
    if (c.hammer) {
        vehicles.back()->HammerCompletionMethod();
        Seconds(1.0);
    }
    const int followed = FollowHints();
    EXPECT_TRUE(handler().completePanel->activeSelf()) << "level " << c.asset << " not won";
    EXPECT_FALSE(handler().levelFailed);
    if (c.ownSwipes == 0 && !c.hammer) {
        EXPECT_EQ(followed, static_cast<int>(ProvenSwipes(c.asset).size())) << "the fewest swipes";
    }
    EXPECT_EQ(HintGuide::instance->hintsUsed(), followed);
    EXPECT_EQ(HintsUsedLine(), "Hints used: " + std::to_string(followed));
}

std::string CaseName(const ::testing::TestParamInfo<HintCase>& info) {
    const HintCase& c = info.param;
    return "Level" + std::to_string(c.asset) + "After" + std::to_string(c.ownSwipes) +
           (c.hammer ? "AndHammer" : "");
}

// Under the sanitizers a changed normal lot, the boss level and the pedestrians' level.
#ifdef PARKINGJAM_SAMPLED_REPLAY
INSTANTIATE_TEST_SUITE_P(Levels, FollowHintsTest,
                         ::testing::Values(HintCase{8, 2, true}, HintCase{10, 1, false},
                                           HintCase{19, 0, false}),
                         CaseName);
#else
INSTANTIATE_TEST_SUITE_P(Levels, FollowHintsTest,
                         ::testing::Values(HintCase{0, 0, false}, HintCase{8, 0, false},
                                           HintCase{8, 2, true}, HintCase{10, 1, false},
                                           HintCase{19, 0, false}, HintCase{150, 1, false}),
                         CaseName);
#endif

// The win card's hint count has a line of its own, clear of the numbers and the bar around it.
TEST_F(HintTest, TheHintCountLiesApartFromTheWinCardsOtherParts) {
    OpenLevel(0);
    handler().completePanel->SetActive(true);
    engine.StepFrames(1);
    const std::string card = "Canvas/CompletePanel/Card/";
    auto rect = [&](const std::string& path) {
        platform::SceneObject* o = engine.Find(card + path, true);
        return o ? o->GetBehaviour<platform::RectTransform>()->screenRect()
                 : platform::ScreenRect{};
    };
    const platform::ScreenRect count = rect("HintsUsed");
    for (const std::string other : {"ScoreText", "TotalCoinsText", "EnvProgress",
                                    "Buttons/LevelCompleteButtons/NextButton"}) {
        const platform::ScreenRect o = rect(other);
        const bool apart = o.x >= count.x + count.width || count.x >= o.x + o.width ||
                           o.y >= count.y + count.height || count.y >= o.y + o.height;
        EXPECT_TRUE(apart) << other;
    }
}

// A boss level whose moves left cannot clear the lot says so instead of showing a swipe.
TEST_F(HintTest, ABossLevelWithTooFewMovesLeftSaysSo) {
    OpenLevel(10);
    level()->totalMoves = 2;
    const nlohmann::json hint = AskHint();
    EXPECT_EQ(hint.value("move", ""), "none");
    EXPECT_TRUE(IsShown("Canvas/HUD/NoWayOut"));
    EXPECT_FALSE(IsShown("HintPointer"));
    EXPECT_EQ(HintGuide::instance->hintsUsed(), 0);
}

// Asking again for the same lot counts once; a swipe of the player's own takes the shown hint
// away: it was for the lot before.
TEST_F(HintTest, ASwipeOfThePlayersOwnTakesTheHintAway) {
    OpenLevel(8);
    AskHint();
    const nlohmann::json hint = AskHint();
    ASSERT_EQ(hint.value("move", ""), "swipe");
    EXPECT_EQ(HintGuide::instance->hintsUsed(), 1);
    EXPECT_TRUE(IsShown("HintPointer"));
    EXPECT_TRUE(IsShown("HintRing"));
    auto* vehicle = engine.Find(hint["object"].get<std::string>())->GetBehaviour<MovementScript>();
    Drive(*vehicle, hint["direction"] == "forward");
    Seconds(0.2);
    EXPECT_FALSE(IsShown("HintPointer"));
    nlohmann::json facts;
    platform::DescribeWidgetsOf(*engine.Find("HintMarker"), facts);
    EXPECT_FALSE(facts.contains("hint"));
}

}  // namespace
}  // namespace parkingjam::testing
