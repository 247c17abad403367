#include "lotmanagement/model/lot_levels.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "tests/lotmanagement/scene/lot_scene_fixture.h"

namespace lotmanagement::testing {
namespace {

TEST_F(LotSceneTest, FirstVisitOpensLevelOneWithItsTagsAndTheTutorialHand) {
    AddServices();
    platform::LogCapture log;
    Start();
    const std::vector<LevelInfo>& levels = LotLevels();
    ASSERT_EQ(record().ParkingLotLevelData.size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(record().ParkingLotLevelData[i].StartStandsToAvtive, levels[i].nbrOfActiveStands);
        EXPECT_EQ(record().ParkingLotLevelData[i].ParkingSlotsToActive,
                  levels[i].nbrOfActiveParkObjs);
    }
    EXPECT_TRUE(level().LevelObj->activeInHierarchy());
    EXPECT_FALSE(controller().allLevels[1].LevelObj->activeInHierarchy());
    const int S = levels[0].nbrOfActiveStands, P = levels[0].nbrOfActiveParkObjs;
    EXPECT_TRUE(Stand(S).priceObj->activeInHierarchy());
    EXPECT_TRUE(Point(P).priceObj->activeInHierarchy());
    EXPECT_FALSE(Point(P + 1).priceObj->activeInHierarchy());
    EXPECT_TRUE(log.Contains("Analytics event lm_startedlvl_1 lm_startedlvl_1=started"));

    EXPECT_FALSE(IsShown("handObj"));
    ASSERT_TRUE(StepUntil([&] { return CarWaitsOn(0); }, 3.0));
    EXPECT_TRUE(IsShown("handObj"));
    EXPECT_EQ(record().LotManagementTutorial, 1);
}

// The whole cycle of one car as a player plays it: tap its stand, tap a free point; it drives
// there, parks, fills its bar, pays, backs out and leaves, and the point takes a car again.
TEST_F(LotSceneTest, ACarSentByTapsParksPaysAndLeaves) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return CarWaitsOn(0); }, 3.0));
    CarHandler* car = CarOn(0);
    TapStand(0);
    EXPECT_EQ(touch().CurrentPoint.get(), &Stand(0));
    TapPoint(0);
    EXPECT_EQ(touch().CurrentPoint.get(), nullptr);
    EXPECT_EQ(car->CarSituationState, CarSituationStates::Movning);
    EXPECT_EQ(Point(0).Parkingsituation, CurrentParkState::IsFilled);
    EXPECT_EQ(Stand(0).CurrentStandSituation, CurrentParkState::IsFree);

    ASSERT_TRUE(
        StepUntil([&] { return car->CarSituationState == CarSituationStates::IsParked; }, 15.0));
    const glm::vec3 parked = car->object().position();
    const glm::vec3 bay = Point(0).ParkingPointPos->position();
    EXPECT_LT(glm::distance(glm::vec2(parked.x, parked.z), glm::vec2(bay.x, bay.z)), 0.5f);
    EXPECT_EQ(record().Cash, 0);
    ASSERT_TRUE(StepUntil([&] { return record().Cash > 0; }, 5.0));
    EXPECT_EQ(record().Cash, car->rewardedCash);
    EXPECT_EQ(Point(0).Parkingsituation, CurrentParkState::IsFree);
    ASSERT_TRUE(
        StepUntil([&] { return car->CarSituationState == CarSituationStates::IsFreenNow; }, 6.0));
    Tarn_SaveLoad::LoadProgress();  // what the file says
    EXPECT_EQ(record().Cash, car->rewardedCash);
}

TEST_F(LotSceneTest, ACarLeftWaitingRetreatsWithoutRewardAndClearsTheSelection) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return CarWaitsOn(0); }, 3.0));
    CarHandler* car = CarOn(0);
    TapStand(0);
    ASSERT_EQ(touch().CurrentPoint.get(), &Stand(0));
    const LotCars& cars = LotCarPools();
    const double countdown =
        cars.TimeToStartCounterForAllCars + 1.0 / cars.SpeedToDecreaseFillerAtStand;
    ASSERT_TRUE(StepUntil([&] { return Stand(0).CurrentCar.get() != car; }, countdown + 1.0));
    EXPECT_EQ(touch().CurrentPoint.get(), nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return car->CarSituationState == CarSituationStates::IsFreenNow; }, 1.5));
    EXPECT_EQ(record().Cash, 0);
    EXPECT_FALSE(car->Fillertimer->activeSelf());
}

int TimesPlayed(const std::string& clip) {
    int times = 0;
    for (const platform::PlayRecord& record : platform::Audio::PlayLog()) {
        times += record.clip == clip;
    }
    return times;
}

// Taps the lot ignores or refuses: a car still sliding onto its stand, a point not bought, a
// point of another kind (red flash and the wrong sound, the selection kept), and a finger held
// down, which selects once.
TEST_F(LotSceneTest, TapsOnTheLotThatSendNoCar) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return CarOn(0) != nullptr; }, 1.0));
    ASSERT_EQ(CarOn(0)->CarSituationState, CarSituationStates::Movning);
    TapStand(0);
    EXPECT_EQ(touch().CurrentPoint.get(), nullptr);

    ASSERT_TRUE(StepUntil([&] { return CarWaitsOn(0); }, 3.0));
    CarHandler* car = CarOn(0);
    platform::Audio::ClearPlayLog();
    inputSystem.QueuePointerDown(ScreenOf(Stand(0).object().position()));
    engine.StepFrames(5);
    inputSystem.QueuePointerUp(ScreenOf(Stand(0).object().position()));
    engine.StepFrames(1);
    EXPECT_EQ(touch().CurrentPoint.get(), &Stand(0));
    EXPECT_EQ(TimesPlayed("click"), 1);

    const int unbought = level().nbrOfActiveParkObjs;
    TapPoint(unbought);
    EXPECT_EQ(touch().CurrentPoint.get(), &Stand(0));
    EXPECT_EQ(Point(unbought).Parkingsituation, CurrentParkState::NotPurchased);

    ASSERT_EQ(Point(0).Destinationtype, Destinationtype::None);
    car->CarType = Cartype::NumTwo;  // a numbered car fits only its own point
    TapPoint(0);
    EXPECT_EQ(touch().CurrentPoint.get(), &Stand(0));
    EXPECT_EQ(car->CarSituationState, CarSituationStates::CanMove);
    EXPECT_EQ(Point(0).Parkingsituation, CurrentParkState::IsFree);
    EXPECT_TRUE(Point(0).ColorObj->activeSelf());
    EXPECT_EQ(TimesPlayed("error"), 1);
}

}  // namespace
}  // namespace lotmanagement::testing
