/*
 * Drives navigation agents across a flat 20 x 20 area and checks the route they plan, where they
 * stop and how far apart they stay. A test first builds the surface, then places agents on it,
 * gives them destinations and advances the engine frame by frame. Planning is judged from the
 * result of SetDestination and the corners, driving from positions sampled after each frame.
 * Ground points are 2D, their y standing for world z.
 */
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "tests/support/engine_fixture.h"

namespace platform {
namespace {

constexpr NavBox kArea{{0.0f, 0.0f}, {20.0f, 20.0f}};
// A wall across the middle with a gap at x 15..17.
const std::vector<NavBox> kWallWithGap = {{{0.0f, 9.0f}, {15.0f, 11.0f}},
                                          {{17.0f, 9.0f}, {20.0f, 11.0f}}};

class NavAgentTest : public testing::EngineTest {
  protected:
    // Has to run before Agent, which hands the surface pointer on as it is. Cells are 0.5 wide and
    // obstacles keep a clearance of 0.5.
    void Build(const std::vector<NavBox>& obstacles) {
        surface = Make("Lot")->AddBehaviour<NavSurface>();
        surface->setGrid(NavGrid(kArea, 0.5f, 0.5f, obstacles));
    }
    NavAgent* Agent(glm::vec2 at) {
        SceneObject* car = Make("Car");
        // The height of 0.3 is off the ground plane on purpose, so a test can tell whether driving
        // changes it.
        car->setPosition({at.x, 0.3f, at.y});
        auto* agent = car->AddBehaviour<NavAgent>();
        agent->setSurface(surface);
        return agent;
    }
    // Steps frames until every agent has reached its end or the time runs out; calls `check`
    // after every frame.
    template <class Check>
    void DriveAll(const std::vector<NavAgent*>& agents, double seconds, Check check) {
        // Counts 60 frames to the second, so 30 seconds allow 1800 frames. Running out of time is
        // not reported here; callers check reachedEndOfPath themselves afterwards.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            // Runs before the arrival test, so the frame of arrival is checked too. A failed
            // ASSERT inside the callback leaves only the callback, and the drive goes on.
            check();
            bool all = true;
            for (const NavAgent* agent : agents) {
                all = all && agent->reachedEndOfPath();
            }
            if (all) {
                return;
            }
        }
    }

    NavSurface* surface = nullptr;
};

TEST_F(NavAgentTest, DrivesAroundAWallWithoutTouchingIt) {
    Build(kWallWithGap);
    NavAgent* agent = Agent({2, 2});
    ASSERT_TRUE(agent->SetDestination({2, 0, 18}));
    const float planned = agent->remainingDistance();
    // The straight line is 16 long and crosses the wall. Even hugging the bare wall corners at
    // (15,9) and (15,11) takes about 31.5, so over 30 proves the detour.
    EXPECT_GT(planned, 30.0f);
    DriveAll({agent}, 30.0, [&] {
        const glm::vec2 p = agent->groundPosition();
        for (const NavBox& wall : kWallWithGap) {
            // Slightly less than the 0.5 clearance, leaving 0.01 for rounding. In the gap the
            // centre may thus be at x 15.49 to 16.51.
            ASSERT_FALSE(p.x > wall.min.x - 0.49f && p.x < wall.max.x + 0.49f &&
                         p.y > wall.min.y - 0.49f && p.y < wall.max.y + 0.49f)
                << p.x << ", " << p.y;
        }
        ASSERT_LE(glm::length(agent->velocity()), agent->speed() + 1e-3f);
    });
    EXPECT_TRUE(agent->reachedEndOfPath());
    EXPECT_LT(glm::distance(agent->groundPosition(), glm::vec2(2, 18)), 0.06f);
    EXPECT_FLOAT_EQ(agent->object().position().y, 0.3f) << "the height is left alone";
    // It faces where it drove last: the final leg runs from the gap towards -x.
    EXPECT_LT(agent->object().forward().x, -0.5f);
}

TEST_F(NavAgentTest, WithoutARouteItSaysSoAndStays) {
    // This wall spans the full width, so no gap is left.
    Build({{{0, 9}, {20, 11}}});
    NavAgent* agent = Agent({2, 2});
    EXPECT_FALSE(agent->SetDestination({2, 0, 18}));
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::NoPath);
    Seconds(2.0);
    EXPECT_EQ(agent->groundPosition(), glm::vec2(2, 2));
    // A failed plan must not look like an arrival to code that waits for the end of the path.
    EXPECT_FALSE(agent->reachedEndOfPath());
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

TEST_F(NavAgentTest, ANewDestinationOnTheWayIsTheOneReached) {
    Build(kWallWithGap);
    NavAgent* agent = Agent({2, 2});
    ASSERT_TRUE(agent->SetDestination({2, 0, 18}));
    Seconds(1.0);
    // Makes sure the next call really interrupts a drive under way.
    ASSERT_FALSE(agent->reachedEndOfPath());
    ASSERT_TRUE(agent->SetDestination({18, 0, 2}));
    DriveAll({agent}, 20.0, [] {});
    EXPECT_TRUE(agent->reachedEndOfPath());
    EXPECT_LT(glm::distance(agent->groundPosition(), glm::vec2(18, 2)), 0.06f);
}

TEST_F(NavAgentTest, DisabledOrStoppedItHoldsStillAndThenGoesOn) {
    Build({});
    NavAgent* agent = Agent({2, 2});
    ASSERT_TRUE(agent->SetDestination({18, 0, 2}));
    Seconds(0.5);
    // The first pass disables the agent, the second stops it. Both flags are reset after each
    // pass, so the passes don't affect each other.
    for (const bool disable : {true, false}) {
        if (disable) {
            agent->setEnabled(false);
        } else {
            agent->setStopped(true);
        }
        const glm::vec2 held = agent->groundPosition();
        Seconds(1.0);
        EXPECT_EQ(agent->groundPosition(), held);
        EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
        agent->setEnabled(true);
        agent->setStopped(false);
        Seconds(0.2);
        // The route runs along +x, so a larger x shows the agent resumed without a new
        // SetDestination.
        EXPECT_GT(agent->groundPosition().x, held.x);
    }
    DriveAll({agent}, 10.0, [] {});
    EXPECT_TRUE(agent->reachedEndOfPath());
}

// A disabled agent (a parked car) still stands in the way: routes go around it. An agent on an
// inactive object (a car put away) is no obstacle.
TEST_F(NavAgentTest, ADisabledAgentIsDrivenAroundAndAnInactiveOneIgnored) {
    Build({});
    NavAgent* hidden = Agent({10, 10});
    hidden->object().SetActive(false);
    NavAgent* car = Agent({2, 10});
    ASSERT_TRUE(car->SetDestination({18, 0, 10}));
    // Two corners are just the start and the goal.
    EXPECT_EQ(car->corners().size(), 2u) << "straight through the inactive one";

    NavAgent* parked = Agent({10, 10});
    parked->setEnabled(false);
    // Asked again so that the route is planned with the parked car in place.
    ASSERT_TRUE(car->SetDestination({18, 0, 10}));
    EXPECT_GT(car->corners().size(), 2u) << "around the parked one";
    // Larger than the area's diagonal of about 28.3, so the first sample replaces it.
    float closest = 100.0f;
    DriveAll({car}, 20.0, [&] {
        closest = std::min(closest, glm::distance(car->groundPosition(), parked->groundPosition()));
    });
    EXPECT_TRUE(car->reachedEndOfPath());
    // Centres at least the sum of both radii apart mean the two circles never overlapped in a
    // sampled frame.
    EXPECT_GE(closest, car->radius() + parked->radius());
}

struct MeetingCase {
    const char* name;
    glm::vec2 fromA, toA, fromB, toB;
};

class NavAgentMeetingTest : public NavAgentTest,
                            public ::testing::WithParamInterface<MeetingCase> {};

// Two cars whose routes meet keep their bodies apart and both still arrive.
TEST_P(NavAgentMeetingTest, CarsDoNotDriveThroughEachOther) {
    Build({});
    const MeetingCase& c = GetParam();
    NavAgent* a = Agent(c.fromA);
    NavAgent* b = Agent(c.fromB);
    ASSERT_TRUE(a->SetDestination({c.toA.x, 0, c.toA.y}));
    ASSERT_TRUE(b->SetDestination({c.toB.x, 0, c.toB.y}));
    float closest = 100.0f;
    DriveAll({a, b}, 30.0, [&] {
        closest = std::min(closest, glm::distance(a->groundPosition(), b->groundPosition()));
    });
    EXPECT_GE(closest, a->radius() + b->radius());
    EXPECT_TRUE(a->reachedEndOfPath());
    EXPECT_TRUE(b->reachedEndOfPath());
}

// HeadOn swaps two ends of one line. In Crossing both start 8 from (10,10). In the last case the
// first car starts 2 behind the other and ends 2 beyond its goal, so it has to get past. The names
// become test name suffixes and must be unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Meetings, NavAgentMeetingTest,
    ::testing::Values(MeetingCase{"HeadOn", {2, 10}, {18, 10}, {18, 10}, {2, 10}},
                      MeetingCase{"Crossing", {2, 10}, {18, 10}, {10, 2}, {10, 18}},
                      MeetingCase{"OneBehindTheOther", {2, 10}, {18, 10}, {4, 10}, {16, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
