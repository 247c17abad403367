#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "lotmanagement/model/lot_levels.h"
#include "lotmanagement/model/lot_navigation.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "tests/support/engine_fixture.h"

namespace lotmanagement {
namespace {

using platform::NavAgent;

// Cars driven by the real agents over every shipped lot: from each stand at once to the bays
// farthest from it, then out to the exit road, as in a busy moment of play.
class LotDrivingTest : public platform::testing::EngineTest,
                       public ::testing::WithParamInterface<std::size_t> {
  protected:
    NavAgent* Car(platform::NavSurface* surface, glm::vec2 at) {
        platform::SceneObject* car = Make("Car");
        car->setPosition({at.x, 0.0f, at.y});
        auto* agent = car->AddBehaviour<NavAgent>();
        agent->setSpeed(kCarSpeed);
        agent->setAcceleration(kCarAcceleration);
        agent->setAngularSpeed(kCarTurnSpeed);
        agent->setRadius(kCarRadius);
        agent->setStoppingDistance(kCarStoppingDistance);
        agent->setSurface(surface);
        return agent;
    }

    // Drives until all have arrived or the time is up; answers the closest two cars came.
    float DriveAll(const std::vector<NavAgent*>& cars, const LevelInfo& level, double seconds) {
        float closest = 1e9f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            bool all = true;
            for (std::size_t i = 0; i < cars.size(); ++i) {
                all = all && cars[i]->reachedEndOfPath();
                ExpectOffKerbs(cars[i]->groundPosition(), level);
                for (std::size_t j = i + 1; j < cars.size(); ++j) {
                    closest = std::min(closest, glm::distance(cars[i]->groundPosition(),
                                                              cars[j]->groundPosition()));
                }
            }
            if (all) {
                break;
            }
        }
        return closest;
    }

    static void ExpectOffKerbs(glm::vec2 p, const LevelInfo& level) {
        for (const platform::NavBox& kerb : level.obstacles) {
            const float grow = kKerbClearance * 0.99f;
            ASSERT_FALSE(p.x > kerb.min.x - grow && p.x < kerb.max.x + grow &&
                         p.y > kerb.min.y - grow && p.y < kerb.max.y + grow)
                << p.x << ", " << p.y;
        }
    }
};

TEST_P(LotDrivingTest, EveryStandsCarReachesAFarBayAndLeavesWithoutTouchingAnother) {
    const LevelInfo& level = LotLevels()[GetParam()];
    auto* surface = Make("Lot")->AddBehaviour<platform::NavSurface>();
    surface->setGrid(LotGrid(level));
    std::vector<NavAgent*> cars;
    std::vector<std::size_t> bays;
    for (std::size_t s = 0; s < level.standObjs.size(); ++s) {
        cars.push_back(Car(surface, level.standObjs[s].EndCarStandPos.position));
        // The bays from the far end of the list, one per stand.
        bays.push_back(level.parkObjs.size() - 1 - s);
        const glm::vec2 bay = level.parkObjs[bays.back()].ParkingPointPos.position;
        ASSERT_TRUE(cars.back()->SetDestination({bay.x, 0.0f, bay.y}));
    }
    EXPECT_GE(DriveAll(cars, level, 40.0), 2.0f * kCarRadius);
    // Each backs out and drives towards the exit road for the 4 s it is given before it is
    // taken off the lot; nobody may be stuck meanwhile.
    std::vector<float> before;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        ASSERT_TRUE(cars[i]->reachedEndOfPath()) << "car " << i << " did not reach its bay";
        const PointInfo& point = level.parkObjs[bays[i]];
        cars[i]->Warp({point.ExitBackwordPos.x, 0.0f, point.ExitBackwordPos.y});
        const glm::vec2 away = point.AfterParkSituationComPos;
        ASSERT_TRUE(cars[i]->SetDestination({away.x, 0.0f, away.y}));
        before.push_back(cars[i]->remainingDistance());
    }
    EXPECT_GE(DriveAll(cars, level, 4.0), 2.0f * kCarRadius);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_LT(cars[i]->remainingDistance(), before[i] - 10.0f) << "car " << i << " stuck";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LotDrivingTest, ::testing::Range<std::size_t>(0, 5));

}  // namespace
}  // namespace lotmanagement
