#include "platform/render/pixel_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Band edges move halfway towards equal times (rows costing alike within a band), stay in
// order with a row for every band, and never move the surface's top or bottom.
TEST(BalanceBandEdgesTest, MovesHalfwayTowardsEqualTimes) {
    const struct {
        const char* name;
        std::vector<int> edges;
        std::vector<double> seconds;
        std::vector<int> expected;
    } cases[] = {
        {"balanced stays", {0, 480, 960}, {1.0, 1.0}, {0, 480, 960}},
        // Equal times need the edge at 300 (1.25 s of band 0's 2 s): halfway from 480 is 390.
        {"slow upper band shrinks", {0, 480, 960}, {2.0, 0.5}, {0, 390, 960}},
        // 0.75 s into band 1's 2 s: 660, halfway 570.
        {"slow lower band shrinks", {0, 480, 960}, {0.5, 2.0}, {0, 570, 960}},
        // Of 4 s, 1 / 2 / 3 s fall at 320, 400 and 480, all in band 1.
        {"four bands", {0, 240, 480, 720, 960}, {0.0, 3.0, 0.5, 0.5}, {0, 280, 440, 600, 960}},
        {"no time measured", {0, 100, 200}, {0.0, 0.0}, {0, 100, 200}},
        {"every band keeps a row", {0, 1, 2, 3}, {0.0, 0.0, 9.0}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        std::vector<int> edges = c.edges;
        BalanceBandEdges(edges, c.seconds.data());
        EXPECT_EQ(edges, c.expected) << c.name;
    }
}

// Run after run of one uneven job, the edges settle where the bands take equal times.
TEST(BalanceBandEdgesTest, SettlesWhereTheWorkSplitsEvenly) {
    // All the work in rows 600..700, evenly: equal times split it at 625, 650 and 675.
    std::vector<int> edges{0, 240, 480, 720, 960};
    for (int run = 0; run < 40; ++run) {
        double seconds[4];
        for (int band = 0; band < 4; ++band) {
            const int top = std::max(edges[band], 600);
            const int bottom = std::min(edges[band + 1], 700);
            seconds[band] = std::max(0, bottom - top) * 1e-6;
        }
        BalanceBandEdges(edges, seconds);
    }
    EXPECT_NEAR(edges[1], 625, 2);
    EXPECT_NEAR(edges[2], 650, 2);
    EXPECT_NEAR(edges[3], 675, 2);
}

}  // namespace
}  // namespace platform
