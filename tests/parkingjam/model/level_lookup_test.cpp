#include "parkingjam/model/level_lookup.h"

#include <gtest/gtest.h>

namespace parkingjam {
namespace {

struct LookupCase {
    LevelLookupInput input;
    int index;
    bool corrected;
};

TEST(LevelLookupTest, ChoosesTheAssetOfTheApplicableRule) {
    const LookupCase cases[] = {
        {{false, 0, 1, 0, false}, 0, false},     // level 1: the tutorial's asset
        {{false, 0, 66, 0, false}, 65, false},   // the last normal level
        {{false, 0, 11, 0, false}, 10, false},   // the first boss level
        {{true, 1, 40, 0, false}, 150, false},   // challenge 1, whatever ParkingLevel is
        {{true, 10, 1, 0, false}, 159, false},   // challenge 10
        {{false, 3, 5, 157, true}, 157, false},  // a car-out levelNum is used as it is
        {{false, 0, 5, 157, false}, 4, false},   // a levelNum that is no car-out level is not
        {{true, 4, 5, 157, true}, 153, false},   // a challenge comes before a car-out levelNum
        {{false, 0, 0, 0, false}, 0, true},      // a ParkingLevel below 1 plays level 1
        {{false, 0, 67, 0, false}, 65, true},    // above 66 plays level 66
        {{true, 11, 1, 0, false}, 159, true},    // challenge 11 plays challenge 10
        {{true, 0, 1, 0, false}, 150, true},     // challenge 0 plays challenge 1
        {{false, 0, 3, 999, true}, 2, false},    // a car-out levelNum outside the array
    };
    for (const LookupCase& c : cases) {
        const LevelLookupResult result = LookupLevelIndex(c.input);
        EXPECT_EQ(result.index, c.index) << c.input.ParkingLevel << " " << c.input.levelNum;
        EXPECT_EQ(!result.correction.empty(), c.corrected) << result.correction;
    }
}

TEST(LevelLookupTest, BossLevelsAreTheMultiplesOfEleven) {
    for (int n = 0; n <= 67; ++n) {
        EXPECT_EQ(IsBossLevelNumber(n),
                  n == 11 || n == 22 || n == 33 || n == 44 || n == 55 || n == 66)
            << n;
    }
}

}  // namespace
}  // namespace parkingjam
