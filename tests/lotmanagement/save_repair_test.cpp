/*
 * Runs the save repair over damaged and healthy records and compares the whole outcome: cash,
 * current level, per-lot counts, warnings and the changed flag. A table of named cases goes
 * through one parameterised test, and two separate tests cover an empty level list and the
 * tutorial step. The repair edits the record in place and returns a report, so each test works on
 * its own copy and then inspects both.
 */
#include <string>

#include <gtest/gtest.h>

#include "lotmanagement/model/save_repair.h"
#include "platform/core/log.h"

namespace lotmanagement {
namespace {

// Both levels start with one stand and two points, so a freshly built entry is {1, 2}. The upper
// limits differ: {2, 4} for the first level and {3, 4} for the second, which shows that each entry
// is held to its own level.
std::vector<LevelInfo> TwoLevels() {
    LevelInfo first;
    first.standObjs.resize(2);
    first.parkObjs.resize(4);
    first.nbrOfActiveStands = 1;
    first.nbrOfActiveParkObjs = 2;
    LevelInfo second = first;
    second.standObjs.resize(3);
    return {first, second};
}

SaveData Record(int cash, int level, std::vector<ParkingLotLevelsSaveableData> lots) {
    SaveData data;
    data.Cash = cash;
    data.LotManagementLevel = level;
    data.ParkingLotLevelData = std::move(lots);
    return data;
}

// `before` is the input record; the remaining fields are the values expected after the repair. In
// `lots`, each pair is the stand count followed by the point count.
struct RepairCase {
    std::string name;
    SaveData before;
    int cash;
    int level;
    std::vector<ParkingLotLevelsSaveableData> lots;
    std::size_t warnings;
    bool changed;
};

class PrepareLotSaveTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(PrepareLotSaveTest, KeepsEveryValueInItsRange) {
    const RepairCase& c = GetParam();
    SaveData data = c.before;
    // The capture has to exist before the repair runs, or the warnings logged by it would be
    // missed.
    platform::LogCapture log;
    const LotSaveRepair repair = PrepareLotSave(data, TwoLevels());
    EXPECT_EQ(data.Cash, c.cash);
    EXPECT_EQ(data.LotManagementLevel, c.level);
    EXPECT_EQ(data.ParkingLotLevelData, c.lots);
    EXPECT_EQ(repair.warnings.size(), c.warnings);
    // Each warning is expected twice: once in the returned report and once in the log.
    EXPECT_EQ(log.CountOf(platform::LogLevel::Warning), c.warnings);
    EXPECT_EQ(repair.changed(), c.changed);
}

// Warnings are counted per corrected value, so {9, 99} becoming {2, 4} gives two. A list shorter
// than the level list is replaced whole, so {2, 4} is not carried over, while surplus entries stay
// untouched. With two levels, level 3 is what buying the last one leaves behind and wraps to 1
// silently; 40 and 0 also become 1 but do warn. A record can therefore be changed without any
// warning.
INSTANTIATE_TEST_SUITE_P(
    Records, PrepareLotSaveTest,
    ::testing::Values(
        RepairCase{"InRangeIsLeftAlone",
                   Record(50, 2, {{2, 3}, {1, 4}}),
                   50,
                   2,
                   {{2, 3}, {1, 4}},
                   0,
                   false},
        RepairCase{"FirstVisitBuildsTheListFromTheAuthoredCounts",
                   Record(0, 1, {}),
                   0,
                   1,
                   {{1, 2}, {1, 2}},
                   0,
                   true},
        RepairCase{"AShortListIsRebuilt", Record(0, 1, {{2, 4}}), 0, 1, {{1, 2}, {1, 2}}, 0, true},
        RepairCase{"ExtraEntriesAreKept",
                   Record(0, 1, {{1, 2}, {1, 2}, {7, 7}}),
                   0,
                   1,
                   {{1, 2}, {1, 2}, {7, 7}},
                   0,
                   false},
        RepairCase{"CountsBeyondTheLevelAreHeldAtItsSize",
                   Record(0, 1, {{9, 99}, {3, 4}}),
                   0,
                   1,
                   {{2, 4}, {3, 4}},
                   2,
                   true},
        RepairCase{"CountsBelowTheStartAreRaised",
                   Record(0, 1, {{-3, 0}, {1, 2}}),
                   0,
                   1,
                   {{1, 2}, {1, 2}},
                   2,
                   true},
        RepairCase{"NegativeCashBecomesZero",
                   Record(-40, 1, {{1, 2}, {1, 2}}),
                   0,
                   1,
                   {{1, 2}, {1, 2}},
                   1,
                   true},
        RepairCase{"BuyingTheLastLevelWrapsWithoutAWarning",
                   Record(0, 3, {{1, 2}, {1, 2}}),
                   0,
                   1,
                   {{1, 2}, {1, 2}},
                   0,
                   true},
        RepairCase{"ALevelFarBeyondTheLastIsAWarning",
                   Record(0, 40, {{1, 2}, {1, 2}}),
                   0,
                   1,
                   {{1, 2}, {1, 2}},
                   1,
                   true},
        RepairCase{"ALevelBelowOneIsAWarning",
                   Record(0, 0, {{1, 2}, {1, 2}}),
                   0,
                   1,
                   {{1, 2}, {1, 2}},
                   1,
                   true}),
    [](const auto& info) { return info.param.name; });

TEST(PrepareLotSaveNoLevelsTest, NoLevelsNoCrash) {
    SaveData data;
    data.LotManagementLevel = 3;
    platform::LogCapture log;
    // With an empty list there is no level to wrap to or take counts from, and the number still
    // has to end at 1, the lowest valid level.
    const LotSaveRepair repair = PrepareLotSave(data, {});
    EXPECT_EQ(data.LotManagementLevel, 1);
    EXPECT_TRUE(repair.changed());
}

// The step is compared with 0 and the log searched for the word "tutorial", so rewording that
// message affects this test.
TEST(PrepareLotSaveTutorialTest, ANegativeTutorialStepStartsAgain) {
    SaveData data;
    data.LotManagementTutorial = -2;
    platform::LogCapture log;
    PrepareLotSave(data, TwoLevels());
    EXPECT_EQ(data.LotManagementTutorial, 0);
    EXPECT_TRUE(log.Contains("tutorial"));
}

}  // namespace
}  // namespace lotmanagement
