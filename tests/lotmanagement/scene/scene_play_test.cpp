#include <string>

#include "lotmanagement/model/lot_levels.h"
#include "platform/audio/audio.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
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
// The ground depth (z) seen at the middle of the screen's lower edge.
float LowestGroundSeen() {
    const glm::vec2 screen = platform::Screen::size();
    const platform::Ray ray = platform::Camera::main()->ScreenPointToRay({screen.x / 2, screen.y});
    return ray.GetPoint(-ray.origin.y / ray.direction.y).z;
}

// On phones taller than 9:16 the lot still fills the view: every stand is on screen, and the
// view reaches no further down the entry road, where cars arrive and rest, than on 9:16; a
// window resized to a taller shape is followed at once.
TEST_F(LotSceneTest, TallScreensShowTheStandsButNoMoreOfTheEntryRoad) {
    Start();
    const float lowestOnReference = LowestGroundSeen();
    auto expectFramed = [this, lowestOnReference](const std::string& shape) {
        SCOPED_TRACE(shape);
        const glm::vec2 screen = platform::Screen::size();
        for (const auto& stand : level().standObjs) {
            const glm::vec3 at = stand->EndCarStandPos->position();
            for (const float side : {-1.3f, 1.3f}) {
                const glm::vec2 p = ScreenOf(at + glm::vec3(side, 0.0f, 0.0f));
                EXPECT_TRUE(p.x >= 0.0f && p.x <= screen.x && p.y >= 0.0f && p.y <= screen.y)
                    << p.x << "," << p.y;
            }
        }
        EXPECT_GT(LowestGroundSeen(), lowestOnReference - 0.05f);
    };
    for (const glm::ivec2 size :
         {glm::ivec2(720, 1600), glm::ivec2(1080, 2400), glm::ivec2(1536, 2048)}) {
        platform::Device().screenWidth = size.x;
        platform::Device().screenHeight = size.y;
        Start();
        expectFramed(std::to_string(size.x) + "x" + std::to_string(size.y));
    }
    platform::Screen::FollowWindow(400, 1000);
    engine.StepFrames(1);
    expectFramed("resized to 400x1000");
}

}  // namespace lotmanagement::testing
