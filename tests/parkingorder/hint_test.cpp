#include <nlohmann/json.hpp>

#include "parkingorder/board/solver.h"
#include "parkingorder/hint_guide.h"
#include "platform/app/widget_facts.h"
#include "tests/parkingorder/gameplay_fixture.h"

namespace parkingorder::testing {
namespace {

// Red in 0 may drive into its bay 2 and back; Yellow in 1 never parks.
constexpr const char* kNoWayOut = R"([["Red",[2]],["Yellow",[]],["",[0]]])";

class HintTest : public GameplayTest {
  protected:
    // Taps Hint and steps frames until the hint is on screen; answers what the dump reports.
    nlohmann::json AskHint() {
        Click("BtnHint");
        for (int i = 0; i < 100000 && HintGuide::instance->waiting(); ++i) {
            engine.StepFrames(1);
        }
        nlohmann::json facts;
        platform::DescribeWidgetsOf(*engine.Find("HintMarker"), facts);
        return facts.value("hint", nlohmann::json());
    }
    void WaitForDrive() {
        for (int i = 0; i < 600 && manager()._moving; ++i) {
            engine.StepFrames(1);
        }
        ASSERT_FALSE(manager()._moving);
    }
    // Follows hints until the level is solved; answers the taps made.
    int FollowHints() {
        int taps = 0;
        while (!manager()._complete && taps < 60) {
            const nlohmann::json hint = AskHint();
            EXPECT_EQ(hint.value("move", ""), "tap");
            if (hint.value("move", "") != "tap") {
                break;
            }
            TapScreen(ScreenPointOf(engine.Find(hint["object"].get<std::string>())->position()));
            WaitForDrive();
            ++taps;
        }
        return taps;
    }
};

struct HintCase {
    int level;
    int ownTaps;  // cars the player drove first, each one joined to the gap
};

class FollowHintsTest : public HintTest, public ::testing::WithParamInterface<HintCase> {};

// From the board as the player left it, every hint is the next tap of a shortest solution:
// following them solves it in exactly the optimal number of moves, and the panel counts them.
TEST_P(FollowHintsTest, HintsFromTheBoardAsItStandsSolveItInTheOptimalNumberOfMoves) {
    StartLevel(GetParam().level);
    engine.StepSeconds(1.0);
    for (int i = 0; i < GetParam().ownTaps; ++i) {
        const ParkingBoard& board = manager().board();
        for (int zone = 0; zone < board.zoneCount(); ++zone) {
            if (board.CanDrive(zone) && !board.IsParked(zone)) {
                TapZone(zone);
                break;
            }
        }
        WaitForDrive();
    }
    const std::optional<Solution> optimal = SolveBoard(manager().board());
    ASSERT_TRUE(optimal);
    EXPECT_EQ(FollowHints(), static_cast<int>(optimal->taps.size()));
    ASSERT_TRUE(manager()._complete);
    engine.StepSeconds(1.5);
    EXPECT_TRUE(IsShown("CompletePanel"));
    EXPECT_EQ(TextOf(HintGuide::instance->completeCount),
              "Hints used: " + std::to_string(optimal->taps.size()));
}

INSTANTIATE_TEST_SUITE_P(Levels, FollowHintsTest,
                         ::testing::Values(HintCase{2, 0}, HintCase{12, 3}));

TEST_F(HintTest, ABoardWithNoWayOutSaysSo) {
    UseLevelFile(0, kNoWayOut);
    StartLevel(0);
    engine.StepSeconds(1.0);
    const nlohmann::json hint = AskHint();
    EXPECT_EQ(hint.value("move", ""), "none");
    EXPECT_TRUE(IsShown("NoWayOut"));
    EXPECT_FALSE(IsShown("HintPointer"));
}

// A drive of the player's own takes the shown hint away: it was for the board before.
TEST_F(HintTest, ADriveOfThePlayersOwnTakesTheHintAway) {
    StartLevel(12);
    engine.StepSeconds(1.0);
    const nlohmann::json hint = AskHint();
    ASSERT_EQ(hint.value("move", ""), "tap");
    EXPECT_TRUE(IsShown("HintPointer"));
    EXPECT_TRUE(IsShown("HintBayRing"));
    TapScreen(ScreenPointOf(engine.Find(hint["object"].get<std::string>())->position()));
    WaitForDrive();
    EXPECT_FALSE(IsShown("HintPointer"));
    nlohmann::json facts;
    platform::DescribeWidgetsOf(*engine.Find("HintMarker"), facts);
    EXPECT_FALSE(facts.contains("hint"));
}

}  // namespace
}  // namespace parkingorder::testing
