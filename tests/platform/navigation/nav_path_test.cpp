#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/navigation/nav_path.h"

namespace platform {
namespace {

constexpr NavBox kArea{{0.0f, 0.0f}, {20.0f, 20.0f}};
constexpr float kCell = 0.5f;
constexpr float kClearance = 0.5f;

// A wall across the middle with a gap at x 15..17.
const std::vector<NavBox> kWallWithGap = {{{0.0f, 9.0f}, {15.0f, 11.0f}},
                                          {{17.0f, 9.0f}, {20.0f, 11.0f}}};

bool InsideGrown(const NavBox& box, float grow, glm::vec2 p) {
    return p.x > box.min.x - grow && p.x < box.max.x + grow && p.y > box.min.y - grow &&
           p.y < box.max.y + grow;
}

// Every point of the route keeps the clearance from every obstacle; the first and the last leg,
// which may start or end inside the clearance, at least stay off the obstacles themselves.
void ExpectClear(const NavPath& path, const std::vector<NavBox>& obstacles, float clearance) {
    const std::size_t legs = path.corners.size() - 1;
    for (std::size_t i = 1; i <= legs; ++i) {
        const float grow = (i == 1 || i == legs) ? 0.0f : clearance * 0.99f;
        for (int s = 0; s <= 50; ++s) {
            const glm::vec2 p = glm::mix(path.corners[i - 1], path.corners[i], s / 50.0f);
            for (const NavBox& box : obstacles) {
                ASSERT_FALSE(InsideGrown(box, grow, p))
                    << "segment " << i << " at (" << p.x << ", " << p.y << ")";
            }
        }
    }
}

struct RouteCase {
    std::string name;
    std::vector<NavBox> obstacles;
    glm::vec2 from;
    glm::vec2 to;
    bool found;
    float shortest;  // lower bound of the length when found
    float longest;   // upper bound of the length when found
};

class RouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteTest, FindsAClearRouteOrSaysThereIsNone) {
    const RouteCase& c = GetParam();
    const NavGrid grid(kArea, kCell, kClearance, c.obstacles);
    const NavPath path = PlanPath(grid, c.from, c.to);
    ASSERT_EQ(path.found(), c.found);
    if (!c.found) {
        EXPECT_TRUE(path.corners.empty());
        return;
    }
    EXPECT_EQ(path.corners.front(), c.from);
    EXPECT_EQ(path.corners.back(), c.to);
    EXPECT_GE(path.length, c.shortest);
    EXPECT_LE(path.length, c.longest);
    ExpectClear(path, c.obstacles, kClearance);
}

// Through the gap: from (2,2) to (16,10) is 16.1 straight, then on to (2,18) is 16.1 more.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteTest,
    ::testing::Values(
        RouteCase{"OpenGroundIsOneStraightLine", {}, {2, 2}, {18, 18}, true, 22.62f, 22.64f},
        RouteCase{"AroundAWallThroughItsGap", kWallWithGap, {2, 2}, {2, 18}, true, 32.0f, 34.0f},
        RouteCase{"EndsBesideAWallAreMovedOntoOpenGround",
                  kWallWithGap,
                  {2, 8.7f},
                  {2, 11.3f},
                  true,
                  27.0f,
                  33.0f},
        RouteCase{"GoalWalledIn", {{{0, 9}, {20, 11}}}, {2, 2}, {2, 18}, false, 0.0f, 0.0f},
        RouteCase{
            "GoalDeepInsideAnObstacle", {{{5, 5}, {15, 15}}}, {2, 2}, {10, 10}, false, 0.0f, 0.0f},
        // Two blocks touching at one corner leave no way between them.
        RouteCase{"NoSqueezingThroughADiagonalGap",
                  {{{0, 0}, {10, 10}}, {{10, 10}, {20, 20}}},
                  {15, 5},
                  {5, 15},
                  false,
                  0.0f,
                  0.0f}),
    [](const auto& info) { return info.param.name; });

TEST(PlanPathTest, ClosedCellsAreAvoidedForOneQuery) {
    const NavGrid grid(kArea, kCell, kClearance, kWallWithGap);
    CellMask closed(static_cast<std::size_t>(grid.columns() * grid.rows()), 0);
    for (float x = 15.0f; x < 17.0f; x += kCell) {
        for (float z = 9.0f; z < 11.0f; z += kCell) {
            closed[static_cast<std::size_t>(grid.IndexOf(grid.CellOf({x + 0.1f, z + 0.1f})))] = 1;
        }
    }
    EXPECT_FALSE(PlanPath(grid, {2, 2}, {2, 18}, closed).found());
    EXPECT_TRUE(PlanPath(grid, {2, 2}, {2, 18}).found());
}

// Two blocks touching at one corner leave no way between them, even without clearance.
TEST(PlanPathTest, NoSqueezingThroughADiagonalGap) {
    const NavGrid grid(kArea, kCell, 0.0f, {{{0, 0}, {10, 10}}, {{10, 10}, {20, 20}}});
    EXPECT_FALSE(PlanPath(grid, {15, 5}, {5, 15}).found());
    EXPECT_TRUE(PlanPath(grid, {15, 5}, {19, 1}).found());
}

// Roads beyond the area (a drive away) are reached straight from the nearest edge cell.
TEST(PlanPathTest, AGoalBeyondTheAreaIsReachedPastItsEdge) {
    const NavGrid grid(kArea, kCell, 0.0f, {});
    const NavPath path = PlanPath(grid, {2, 2}, {2, 25});
    ASSERT_TRUE(path.found());
    EXPECT_EQ(path.corners.back(), glm::vec2(2, 25));
}

TEST(NavGridTest, CellsKeepTheClearanceFromObstacles) {
    const NavGrid grid(kArea, 1.0f, 1.0f, {{{5, 5}, {6, 6}}});
    struct Probe {
        glm::vec2 point;
        bool walkable;
    };
    for (const Probe& probe : {Probe{{5.5f, 5.5f}, false}, Probe{{4.5f, 5.5f}, false},
                               Probe{{3.5f, 5.5f}, true}, Probe{{7.5f, 7.5f}, true}}) {
        EXPECT_EQ(grid.IsWalkable(grid.CellOf(probe.point)), probe.walkable)
            << probe.point.x << ", " << probe.point.y;
    }
}

}  // namespace
}  // namespace platform
