// The shipped levels played through the real scene by the swipes their tool proved optimal.
#include <cmath>

#include <string>
#include <vector>

#include "parkingjam/model/swipe_model.h"

#include "platform/physics/physics_world.h"
#include "tests/parkingjam/scene/proven_swipes.h"
#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {

class SolutionReplayTest : public SceneTest, public ::testing::WithParamInterface<int> {
  protected:
    SolutionReplayTest() { engine.System<platform::PhysicsWorld>(); }
};

TEST_P(SolutionReplayTest, TheProvenSwipesWinTheLevel) {
    const int asset = GetParam();
    const auto swipes = ProvenSwipes(asset);
    ASSERT_FALSE(swipes.empty()) << "no solution for level " << asset;
    const bool challenge = asset >= 150;
    if (challenge) {
        GameManager::Instance().isChallangeLevel = true;
        GameManager::Instance().CurrentChallangeLevel = asset - 149;
    }
    SetProgress(challenge ? 1 : asset + 1);
    OpenScene();
    ASSERT_TRUE(Ready()) << "level " << asset << " was not built";
    CloseIntro();
    const std::vector<MovementScript*> vehicles = Vehicles();  // asset order
    // The swipe model predicts every swipe's end: out of the lot, or where the vehicle stops.
    const LevelDataReadResult read = LoadLevelData(asset);
    ASSERT_TRUE(read.level) << read.error;
    const LotModelResult lot = BuildLotModel(*read.level);
    ASSERT_TRUE(lot.model) << lot.error;
    LotState predicted = lot.start;
    for (const Swipe& swipe : swipes) {
        const int index = swipe.vehicle;
        const bool forward = swipe.direction == SwipeDirection::Forward;
        const SlideResult slide = Slide(*lot.model, predicted, index, swipe.direction);
        ApplySlide(predicted, index, slide);
        ASSERT_LT(index, static_cast<int>(vehicles.size()));
        MovementScript& vehicle = *vehicles[static_cast<size_t>(index)];
        ASSERT_TRUE(StepUntil([&] { return WalkwayClearFor(vehicle, forward); }, 20.0));
        Drive(vehicle, forward);
        // Until it has left the lot or stands still, also past a wait at its exit point.
        ASSERT_TRUE(StepUntil(
            [&] { return vehicle.boundaryFlag || (!vehicle.startMoving && vehicle.stayBool); },
            10.0));
        engine.StepFrames(2);
        ASSERT_FALSE(handler().levelFailed);
        if (slide.outcome == SlideOutcome::LeftLot) {
            EXPECT_TRUE(vehicle.boundaryFlag) << "vehicle " << index << " of level " << asset;
        } else if (slide.outcome == SlideOutcome::Stopped) {
            const glm::vec3 at = vehicle.object().position();
            EXPECT_NEAR(vehicle.facesX() ? at.x : at.z, slide.along / 100.0f, 0.02f)
                << "vehicle " << index << " of level " << asset;
        }
    }
    EXPECT_TRUE(StepUntil([&] { return handler().completePanel->activeSelf(); }, 30.0))
        << "level " << asset << " not won";
    EXPECT_FALSE(handler().levelFailed);
}

// The tutorial level, one with a pedestrian, two boss levels, one with a spinner, the largest
// with pedestrians and swinging barriers, and two challenges; under the sanitizers the first,
// the pedestrian, a boss and a challenge.
#ifdef PARKINGJAM_SAMPLED_REPLAY
INSTANTIATE_TEST_SUITE_P(SampleLevels, SolutionReplayTest, ::testing::Values(0, 15, 21, 150),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
#else
INSTANTIATE_TEST_SUITE_P(SampleLevels, SolutionReplayTest,
                         ::testing::Values(0, 15, 21, 44, 59, 65, 150, 159),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
#endif

}  // namespace
}  // namespace parkingjam::testing
