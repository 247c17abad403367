/*
 * Checks how one swipe moves a vehicle on the lot, in whole centimetres. A LevelData is built by
 * hand, BuildLotModel turns it into a model and a start state with one optional position per
 * vehicle, Slide computes an outcome without changing that state, and ApplySlide writes it in.
 * PlaySwipes and IsWon are used on top to show what an outcome means for a whole game. The last
 * group covers levels that BuildLotModel refuses.
 */
#include "parkingjam/model/swipe_model.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "parkingjam/model/solver.h"
#include "tests/parkingjam/model/level_fixture.h"

namespace parkingjam {
namespace {

using fixture::AddCar;
using fixture::AddCone;

// The four arrays run in parallel, so one entry goes into each; a length that differs makes the
// level invalid.
void AddSpinner(LevelData& level, glm::vec3 at) {
    level.hurdleTemplateIndexArr.push_back(kSpinnerHurdle);  // sweeps 1.8 x 1.8
    level.hurdlePOSArr.push_back(at);
    level.hurdleROTArr.push_back({0.0f, 0.0f, 0.0f});
    level.hurdleSCLArr.push_back({1.0f, 1.0f, 1.0f});
}

// Car 0 is the one swiped; where it stands is along its own axis, in cm.
struct SlideCase {
    const char* name;
    float yaw;
    std::function<void(LevelData&)> around;
    SwipeDirection direction;
    SlideOutcome outcome;
    // Measured on the lot's axis and not in the direction the car faces: backing up at yaw 180
    // ends at +65, backing up at yaw 0 at -40.
    int along;       // after a stop
    int travelled;   // to the contact or to the lot's edge
    bool firstGone;  // car 1 has already left
};

class SlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideTest, EndsAsTheGamePlaysIt) {
    const SlideCase& c = GetParam();
    LevelData level;
    // Added first to be vehicle 0, and at the origin so that its position starts at 0 for any yaw.
    AddCar(level, {0.0f, 0.0f, 0.0f}, c.yaw);
    c.around(level);
    const LotModelResult built = BuildLotModel(level);
    ASSERT_TRUE(built.model) << built.error;
    LotState state = built.start;
    if (c.firstGone) {
        // An empty position stands for a vehicle that has left; here that is the car added by
        // around.
        state[1].reset();
    }
    const SlideResult slide = Slide(*built.model, state, 0, c.direction);
    EXPECT_EQ(slide.outcome, c.outcome);
    EXPECT_EQ(slide.travelled, c.travelled);
    // A vehicle that left has no resting position, so along is not compared.
    if (c.outcome != SlideOutcome::LeftLot) {
        EXPECT_EQ(slide.along, c.along);
    }
}

const auto kNothing = [](LevelData&) {};
const auto kCarAcrossAhead = [](LevelData& l) { AddCar(l, {0.0f, 0.0f, 2.5f}, 90.0f); };

// A way out is measured from the leading edge: 480 - 100 = 380 up or down the lot, 300 - 100 = 200
// across it. In the last row the other car stands beside the way along x. A stop gives two
// numbers: travelled is the whole gap, 100, and along is the gap less 35, 65.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlideTest,
    ::testing::Values(
        // The lot reaches 4.8 m up; the car's front is 1 m ahead of its centre.
        SlideCase{"ClearWayLeavesTheLot", 0.0f, kNothing, SwipeDirection::Forward,
                  SlideOutcome::LeftLot, 0, 380, false},
        SlideCase{"BackwardLeavesTheOtherSide", 0.0f, kNothing, SwipeDirection::Backward,
                  SlideOutcome::LeftLot, 0, 380, false},
        // The car across spans z 2.0..3.0: 1 m of gap, the car stops 0.35 m short.
        SlideCase{"StopsShortOfAVehicle", 0.0f, kCarAcrossAhead, SwipeDirection::Forward,
                  SlideOutcome::Stopped, 65, 100, false},
        SlideCase{"FacingDownItsBackwardIsUp", 180.0f, kCarAcrossAhead, SwipeDirection::Backward,
                  SlideOutcome::Stopped, 65, 100, false},
        SlideCase{"StopsShortOfABarrier", 0.0f,
                  [](LevelData& l) {
                      // The cone's near edge is at -1.75 and the car's rear at -1.0: 75 of gap,
                      // less 35, leaves it at -40.
                      AddCone(l, {0.0f, 0.0f, -2.0f});
                  },
                  SwipeDirection::Backward, SlideOutcome::Stopped, -40, 75, false},
        // 0.2 m of gap: jumping back 0.35 m would end behind where it started.
        SlideCase{"NeverEndsBehindItsStart", 0.0f,
                  [](LevelData& l) {
                      // 1.45 - 0.25 - 1.0 gives the 20 of gap, and 20 - 35 = -15 is held at 0.
                      AddCone(l, {0.0f, 0.0f, 1.45f});
                  },
                  SwipeDirection::Forward, SlideOutcome::Stopped, 0, 20, false},
        SlideCase{"AMovingBarrierLeavesItsStopOpen", 0.0f,
                  [](LevelData& l) {
                      // The swept square starts at 3.0 - 0.9 = 2.1, so the gap is 110 and the
                      // position 75. The arithmetic is that of a plain stop; only the outcome
                      // differs.
                      AddSpinner(l, {0.3f, 0.0f, 3.0f});
                  },
                  SwipeDirection::Forward, SlideOutcome::HitMoving, 75, 110, false},
        // A car 1.2 m to the side, edge 0.2 m beside the way: passed.
        SlideCase{"PassesWhatIsBesideItsWay", 0.0f,
                  [](LevelData& l) {
                      AddCar(l, {1.2f, 0.0f, 2.5f}, 0.0f);
                  },
                  SwipeDirection::Forward, SlideOutcome::LeftLot, 0, 380, false},
        SlideCase{"AVehicleThatLeftIsNoObstacle", 0.0f, kCarAcrossAhead, SwipeDirection::Forward,
                  SlideOutcome::LeftLot, 0, 380, true},
        // Across the lot: 3 m each side of the centre.
        SlideCase{"AlongXLeavesOverTheSideEdge", 270.0f, kCarAcrossAhead, SwipeDirection::Forward,
                  SlideOutcome::LeftLot, 0, 200, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two cones side by side (or one 0.2 m behind the other) may both be touched in one physics
// step; a cone 0.4 m behind the first never is.
TEST(SlideTest, ASecondThingCloseBehindTheFirstMakesTheStopCrowded) {
    // Seen from the first cone, the second is level, then 0.2 m, then 0.4 m further back. Together
    // they cover the car's full width, x -0.5 to 0.5, so both are in its way.
    const std::pair<float, bool> cases[] = {{-1.75f, true}, {-1.95f, true}, {-2.15f, false}};
    for (const auto& [secondZ, crowded] : cases) {
        LevelData level;
        AddCar(level, {0.0f, 0.0f, 0.0f}, 0.0f);
        AddCone(level, {-0.25f, 0.0f, -1.75f});
        AddCone(level, {0.25f, 0.0f, secondZ});
        const LotModelResult built = BuildLotModel(level);
        ASSERT_TRUE(built.model) << built.error;
        const SlideResult slide = Slide(*built.model, built.start, 0, SwipeDirection::Backward);
        EXPECT_EQ(slide.outcome, SlideOutcome::Stopped);
        EXPECT_EQ(slide.crowded, crowded) << secondZ;
        // PlaySwipes gives no end state when a stop is crowded, so a solution cannot rest on one.
        EXPECT_EQ(
            PlaySwipes(*built.model, built.start, {{0, SwipeDirection::Backward}}).has_value(),
            !crowded);
    }
}

TEST(SlideTest, ApplyingMovesOrRemovesTheVehicle) {
    LevelData level;
    AddCar(level, {0.0f, 0.0f, 0.0f}, 0.0f);
    kCarAcrossAhead(level);
    const LotModelResult built = BuildLotModel(level);
    ASSERT_TRUE(built.model) << built.error;
    LotState state = built.start;
    // Car 1 blocks at first, so car 0 halts at 65; once car 1 has backed out over the side, the
    // same swipe takes car 0 out.
    ApplySlide(state, 0, Slide(*built.model, state, 0, SwipeDirection::Forward));
    EXPECT_EQ(state[0], 65);
    EXPECT_FALSE(IsWon(*built.model, state));
    ApplySlide(state, 1, Slide(*built.model, state, 1, SwipeDirection::Backward));
    ApplySlide(state, 0, Slide(*built.model, state, 0, SwipeDirection::Forward));
    EXPECT_EQ(state, (LotState{std::nullopt, std::nullopt}));
    EXPECT_TRUE(IsWon(*built.model, state));
}

struct ModelCase {
    const char* name;
    std::function<void(LevelData&)> build;
    const char* fault;
};

class LotModelTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(LotModelTest, RefusesWhatItCannotModel) {
    LevelData level;
    GetParam().build(level);
    const LotModelResult built = BuildLotModel(level);
    EXPECT_FALSE(built.model);
    EXPECT_NE(built.error.find(GetParam().fault), std::string::npos) << built.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LotModelTest,
    ::testing::Values(ModelCase{"Diagonal",
                                [](LevelData& l) {
                                    AddCar(l, {0.0f, 0.0f, 0.0f}, 45.0f);
                                },
                                "vehicleROTArr[0] does not face one of the four axes"},
                      ModelCase{"OffTheGrid",
                                [](LevelData& l) {
                                    // This is 12.5 cm, and 0.125 is exact as a float, so the
                                    // position is truly off the grid and not a rounding error.
                                    AddCar(l, {0.125f, 0.0f, 0.0f}, 0.0f);
                                },
                                "vehiclePOSArr[0] is not on whole centimetres"},
                      ModelCase{"OutsideTheLot",
                                [](LevelData& l) {
                                    // The car is 1.0 m wide, so its side is at 3.3 against the
                                    // lot's edge at 3.0.
                                    AddCar(l, {2.8f, 0.0f, 0.0f}, 0.0f);
                                },
                                "vehicle 0 stands outside the lot"},
                      ModelCase{"Overlapping",
                                [](LevelData& l) {
                                    AddCar(l, {0.0f, 0.0f, 0.0f}, 0.0f);
                                    // The cone begins at 0.65, inside the car, whose front is at
                                    // 1.0.
                                    AddCone(l, {0.0f, 0.0f, 0.9f});
                                },
                                "vehicle 0 overlaps barrier 0"},
                      ModelCase{"OnTheWalkway",
                                [](LevelData& l) {
                                    AddCar(l, {0.0f, 0.0f, -3.2f}, 0.0f);
                                    // The four pedestrian arrays get one entry each, so that their
                                    // lengths agree and the walkway, which the car's rear at -4.2
                                    // stands on, is the fault found.
                                    l.characterTemplateIndexArr = {0};
                                    l.characterPOSArr = {{0.0f, 0.0f, -4.4f}};
                                    l.characterROTArr = {{}};
                                    l.characterWPArr = {{}};
                                },
                                "vehicle 0 stands on the pedestrians' walkway"},
                      ModelCase{"BrokenArrays",
                                [](LevelData& l) {
                                    AddCar(l, {0.0f, 0.0f, 0.0f}, 0.0f);
                                    l.vehiclePOSArr.emplace_back(0.0f);
                                },
                                "vehiclePOSArr has 2 entries"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parkingjam
