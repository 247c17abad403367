/*
 * Checks the search for the fewest swipes and the replay of a swipe list on models built from the
 * ring level. Built turns a level into a model and a start state; SolveLevel or PlaySwipes then
 * works from both, and the ring's solution is replayed to see that it wins.
 */
#include "parkingjam/model/solver.h"

#include <gtest/gtest.h>

#include "tests/parkingjam/model/level_fixture.h"

namespace parkingjam {
namespace {

constexpr SwipeDirection kForward = SwipeDirection::Forward;
constexpr SwipeDirection kBackward = SwipeDirection::Backward;

LotModelResult Built(const LevelData& level) {
    LotModelResult built = BuildLotModel(level);
    // EXPECT and not ASSERT, as ASSERT needs a function that returns nothing.
    EXPECT_TRUE(built.model) << built.error;
    return built;
}

TEST(SolverTest, FindsTheOneShortestWayOutOfTheRing) {
    const LotModelResult built = Built(fixture::RingLevel());
    const SolveResult solved = SolveLevel(*built.model, built.start);
    ASSERT_TRUE(solved.solved);
    const std::vector<Swipe> expected{
        {0, kBackward}, {3, kBackward}, {2, kBackward}, {1, kForward}, {0, kForward}};
    EXPECT_EQ(solved.swipes, expected);
    const std::optional<LotState> end = PlaySwipes(*built.model, built.start, solved.swipes);
    ASSERT_TRUE(end);
    EXPECT_TRUE(IsWon(*built.model, *end));
}

TEST(SolverTest, ARingWithoutRoomCannotBeWon) {
    const LotModelResult built = Built(fixture::RingLevel(-1.8f));
    const SolveResult solved = SolveLevel(*built.model, built.start);
    EXPECT_FALSE(solved.solved);
    // Not having given up means the search ran out of states to try, so the failure is a proof.
    EXPECT_FALSE(solved.gaveUp);
}

TEST(SolverTest, GivesUpAtItsStateLimit) {
    const LotModelResult built = Built(fixture::RingLevel());
    // Two states are too few for a solution of five swipes.
    const SolveResult solved = SolveLevel(*built.model, built.start, {2});
    EXPECT_FALSE(solved.solved);
    EXPECT_TRUE(solved.gaveUp);
}

// A challenge vehicle in place of car B (2.6 m long, it still fits between the cone and C):
// freeing it wins, so A backward, D, C, and B itself.
TEST(SolverTest, AChallengeIsWonWhenItsVehicleLeaves) {
    LevelData level = fixture::RingLevel();
    level.vehicleTemplateIndexArr[1] = VehicleTemplateIndex(VehicleKind::PoliceCar);
    const LotModelResult built = Built(level);
    ASSERT_EQ(built.model->carOutVehicle, 1);
    const SolveResult solved = SolveLevel(*built.model, built.start);
    ASSERT_TRUE(solved.solved);
    // One fewer than in the plain ring, as car 0 may stay in the lot.
    EXPECT_EQ(solved.swipes.size(), 4u);
    EXPECT_EQ(solved.swipes.back(), (Swipe{1, kForward}));
}

TEST(SolverTest, PlayingRefusesAVehicleThatIsGone) {
    const LotModelResult built = Built(fixture::RingLevel());
    // Vehicle 3 leaves on its first swipe, so the repeat has nothing to move; the 4 tried below is
    // past the last index, 3.
    const std::vector<Swipe> twice{{0, kBackward}, {3, kBackward}, {3, kBackward}};
    EXPECT_FALSE(PlaySwipes(*built.model, built.start, twice));
    EXPECT_FALSE(PlaySwipes(*built.model, built.start, {{4, kForward}}));
}

}  // namespace
}  // namespace parkingjam
