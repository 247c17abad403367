#include "parkingjam/hint_board.h"

#include <gtest/gtest.h>

#include "tests/parkingjam/model/level_fixture.h"

namespace parkingjam {
namespace {

// The standing vehicles of a level as dealt, as the scene would report them.
std::vector<StandingVehicle> AsDealt(const LevelData& level, const LotModel& model) {
    std::vector<StandingVehicle> standing;
    for (size_t i = 0; i < level.VehicleCount(); ++i) {
        const ModelVehicle& v = model.vehicles[i];
        standing.push_back({level.vehicleTemplateIndexArr[i], v.alongX, v.frontSign,
                            level.vehiclePOSArr[i].x, level.vehiclePOSArr[i].z});
    }
    return standing;
}

TEST(HintBoardTest, TheLotAsDealtIsTheModelsStartAndItsHintTheShortestWinsFirstSwipe) {
    const LevelData level = fixture::RingLevel();
    const LotModelResult lot = BuildLotModel(level);
    ASSERT_TRUE(lot.model) << lot.error;
    const auto board =
        MapStandingVehicles(*lot.model, level.vehicleTemplateIndexArr, AsDealt(level, *lot.model));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->state, lot.start);
    EXPECT_EQ(board->standingOf, (std::vector<int>{0, 1, 2, 3}));
    const NextSwipe hint = FindSwipeHint(*lot.model, board->state, std::nullopt);
    EXPECT_EQ(hint.kind, NextSwipe::Kind::Swipe);
    EXPECT_EQ(hint.swipe, (Swipe{0, SwipeDirection::Backward}));
    EXPECT_EQ(hint.swipesLeft, 5);
}

struct DeadEndCase {
    float coneBehindA;
    std::optional<int> movesLeft;
};

class DeadEndTest : public ::testing::TestWithParam<DeadEndCase> {};

// No win at all, or none within a boss level's moves left.
TEST_P(DeadEndTest, SaysThereIsNoWayOut) {
    const LevelData level = fixture::RingLevel(GetParam().coneBehindA);
    const LotModelResult lot = BuildLotModel(level);
    ASSERT_TRUE(lot.model) << lot.error;
    EXPECT_EQ(FindSwipeHint(*lot.model, lot.start, GetParam().movesLeft).kind,
              NextSwipe::Kind::NoWayOut);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeadEndTest,
                         ::testing::Values(DeadEndCase{-1.8f, std::nullopt},
                                           DeadEndCase{-3.3f, 4}));

// Two alike cars in one lane: one has left, the other stands where the physics left it (a few
// millimetres off); a car beside every lane is not of this level.
TEST(HintBoardTest, AlikeCarsOfOneLaneKeepTheirOrderAndAStrangerIsRefused) {
    LevelData level;
    level.dataAlreadyStored = true;
    fixture::AddCar(level, {0.0f, 0.0f, -1.5f}, 0.0f);
    fixture::AddCar(level, {0.0f, 0.0f, 1.5f}, 0.0f);
    fixture::AddCar(level, {1.5f, 0.0f, 0.0f}, 90.0f);
    const LotModelResult lot = BuildLotModel(level);
    ASSERT_TRUE(lot.model) << lot.error;
    std::vector<StandingVehicle> standing = {{0, true, 1, 1.8f, 0.003f},
                                             {0, false, 1, 0.03f, 2.004f}};
    const auto board = MapStandingVehicles(*lot.model, level.vehicleTemplateIndexArr, standing);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->state, (LotState{200, std::nullopt, 180}));
    EXPECT_EQ(board->standingOf, (std::vector<int>{1, -1, 0}));
    standing.push_back({0, false, 1, 0.6f, -1.0f});
    EXPECT_FALSE(MapStandingVehicles(*lot.model, level.vehicleTemplateIndexArr, standing));
}

}  // namespace
}  // namespace parkingjam
