/*
 * Checks generated levels: a ring placed alone by PlaceRing is built into a model and solved to
 * count its swipes, and a whole level made twice from one plan must come out the same.
 */
#include "tools/parkingjam_levels/level_maker.h"

#include <gtest/gtest.h>

#include "parkingjam/model/swipe_model.h"
#include "tools/parkingjam_levels/ring_gadget.h"

namespace parkingjam::levels {
namespace {

// Turned and mirrored every way, alone in patch 1's lot (12 by 18 cells) off its walkway: five
// swipes win it.
TEST(LevelMakerTest, ARingCostsOneSwipeBeyondItsFourLeavingOnes) {
    const LotGeometry& lot = LotOfPatch(1);
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        Rng rng(seed);
        CellGrid grid(lot.CellsAcross(), lot.CellsDeep(), kWalkwayRows);
        LevelData level;
        level.envPatchIndex = 1;
        bool placed = false;
        // PlaceRing may fail, and the next try goes on with the same rng instead of reseeding.
        for (int tries = 0; tries < 20 && !placed; ++tries) {
            placed = PlaceRing(grid, lot, rng, level);
        }
        ASSERT_TRUE(placed) << seed;
        // Exactly four shows that failed tries left no cars behind.
        EXPECT_EQ(level.VehicleCount(), 4u);
        EXPECT_EQ(level.hurdlePOSArr.size(), 4u);
        const LotModelResult built = BuildLotModel(level);
        ASSERT_TRUE(built.model) << built.error;
        const SolveResult solved = SolveLevel(*built.model, built.start);
        ASSERT_TRUE(solved.solved) << seed;
        EXPECT_EQ(solved.swipes.size(), 5u) << seed;
    }
}

TEST(LevelMakerTest, APlanAlwaysGivesTheSameProvenLevel) {
    const LevelPlan plan = AllLevelPlans()[4];
    ASSERT_EQ(plan.rings, 1);
    const MadeLevel first = MakeLevel(plan);
    const MadeLevel again = MakeLevel(plan);
    EXPECT_EQ(first.data, again.data);
    EXPECT_EQ(first.solution, again.solution);
    // The plan's one ring adds one swipe to the one each vehicle needs to leave.
    EXPECT_EQ(first.solution.size(), first.data.VehicleCount() + 1);
}

}  // namespace
}  // namespace parkingjam::levels
