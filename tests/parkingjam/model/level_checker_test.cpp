/*
 * Runs the level checker over small folders of generated assets and over single levels in memory.
 * The folder tests write levels and a solutions.json under the temp directory, call
 * CheckLevelFolder and look for a fragment in the report it prints; the others call CheckLevel and
 * read the problems it returns. Between them they separate the two depths of checking: a quick
 * check replays the recorded swipes, a full one also searches for the fewest.
 */
#include "tools/parkingjam_levels/level_checker.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/parkingjam/model/level_fixture.h"

namespace parkingjam::levels {
namespace {

// Backs car 0 off, lets 3, 2 and 1 leave in turn, then drives 0 out: four cars, five swipes. The
// numbers are vehicle indexes in the order RingLevel adds them.
constexpr const char* kRingSolution =
    R"({"optimalSwipes": 5, "swipes": [[0, "backward"], [3, "backward"], [2, "backward"],
        [1, "forward"], [0, "forward"]]})";

struct FolderCase {
    const char* name;
    int index;  // the one asset checked
    // An empty function means that no level file is written at all, which is how the Missing case
    // comes about; kKeep has the level written unchanged.
    std::function<void(LevelData&)> spoil;
    std::string solution;  // its entry in solutions.json
    bool passes;
    const char* report;  // a fragment of the printed report
};

class LevelFolderTest : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override {
        // The process id and the case name keep parallel runs from sharing a folder.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("pj_levels_" + std::to_string(::getpid()) + "_" + GetParam().name);
        std::filesystem::create_directories(folder_ / "ParkingJam");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_P(LevelFolderTest, IsJudged) {
    const FolderCase& c = GetParam();
    LevelData level = fixture::RingLevel();
    // Index 10 is level number 11, which has to be a boss level, so flag and budget are made to
    // agree with the index before spoil can upset them.
    level.isBossLevel = c.index == 10;
    level.totalMoves = level.isBossLevel ? 7 : 0;
    if (c.spoil) {
        c.spoil(level);
        std::ofstream(folder_ / (LevelDataResource(c.index) + ".json")) << WriteLevelData(level);
    }
    std::ofstream(folder_ / "ParkingJam" / "solutions.json")
        << "{\"" << c.index << "\": " << c.solution << "}";
    // Both depths must give the same verdict: each fault in the table is one that a replay or the
    // data itself reveals, without the search.
    for (const bool quick : {false, true}) {
        std::ostringstream report;
        CheckOptions options;
        options.quick = quick;
        options.indexes = {c.index};
        EXPECT_EQ(CheckLevelFolder(folder_, options, report), c.passes) << report.str();
        EXPECT_NE(report.str().find(c.report), std::string::npos) << report.str();
    }
}

const auto kKeep = [](LevelData&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFolderTest,
    ::testing::Values(
        FolderCase{"Valid", 1, kKeep, kRingSolution, true,
                   "ParkingJam/LevelData1.json: 4 vehicles, 4 barriers, 0 pedestrians, optimal "
                   "5 swipes"},
        FolderCase{"BossWithinBudget", 10, kKeep, kRingSolution, true, "budget 7"},
        FolderCase{"BudgetTooSmall", 10, [](LevelData& l) { l.totalMoves = 4; }, kRingSolution,
                   false,
                   "LevelData10.json: boss budget totalMoves 4 is below the optimal 5 swipes"},
        FolderCase{"NotABossByNumber", 1, [](LevelData& l) { l.isBossLevel = true; }, kRingSolution,
                   false, "isBossLevel is true but level number 2 is not"},
        FolderCase{"Unsolvable", 1, [](LevelData& l) { l.hurdlePOSArr[0].z = -1.8f; },
                   kRingSolution, false, "LevelData1.json: the recorded swipes do not win"},
        FolderCase{"ArraysDisagree", 1, [](LevelData& l) { l.vehiclePOSArr.pop_back(); },
                   kRingSolution, false,
                   "LevelData1.json: vehiclePOSArr has 3 entries but vehicleTemplateIndexArr "
                   "has 4"},
        FolderCase{"TemplateOutOfRange", 1, [](LevelData& l) { l.hurdleTemplateIndexArr[1] = 4; },
                   kRingSolution, false,
                   "LevelData1.json: hurdleTemplateIndexArr[1] = 4 is not a template index"},
        FolderCase{"ConeOnWalkway", 1, [](LevelData& l) { l.hurdlePOSArr[0].z = -3.5f; },
                   kRingSolution, false,
                   "LevelData1.json: barrier 0 stands on the pedestrians' walkway"},
        FolderCase{"CarOnWalkway", 1,
                   [](LevelData& l) {
                       // Turned by 90 degrees, its 1.0 m width lies along z, from -4.7 to -3.7.
                       fixture::AddCar(l, {-2.0f, 0.0f, -4.2f}, 90.0f);
                   },
                   kRingSolution, false,
                   "LevelData1.json: vehicle 4 stands on the pedestrians' walkway"},
        FolderCase{"Missing", 1, nullptr, kRingSolution, false, "LevelData1.json: missing"},
        FolderCase{"NoSolution", 1, kKeep, R"({"optimalSwipes": 0, "swipes": []})", false,
                   "LevelData1.json: the recorded swipes do not win"},
        FolderCase{"BrokenSolutions", 1, kKeep, R"({"optimalSwipes": 5, "swipes": [[0, "up"]]})",
                   false, "ParkingJam/solutions.json: level 1: swipe 0 is not"}),
    [](const auto& info) { return std::string(info.param.name); });

// The full search also proves the recorded count the fewest.
TEST(LevelCheckTest, ALongerSolutionIsNotTheOptimum) {
    // The extra forward swipe only moves car 0 from 0 to 0.65; backing off then ends at the same
    // -1.70 as it does from 0, so the rest plays out as in the five-swipe solution and the replay
    // wins.
    LevelSolution longer{6,
                         {{0, SwipeDirection::Forward},
                          {0, SwipeDirection::Backward},
                          {3, SwipeDirection::Backward},
                          {2, SwipeDirection::Backward},
                          {1, SwipeDirection::Forward},
                          {0, SwipeDirection::Forward}}};
    const LevelData level = fixture::RingLevel();
    EXPECT_TRUE(CheckLevel(1, level, &longer, {.quick = true, .indexes = {}}).empty());
    const std::vector<std::string> problems = CheckLevel(1, level, &longer, {});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "optimalSwipes is 6 but the fewest swipes are 5");
}

// A sample searches the first of every two levels checked and replays the other.
TEST(LevelCheckTest, ASampleSearchesOnlyEveryNthLevel) {
    const auto folder = std::filesystem::path(::testing::TempDir()) /
                        ("pj_levels_sample_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "ParkingJam");
    const std::string longer =
        R"({"optimalSwipes": 6, "swipes": [[0, "forward"], [0, "backward"], [3, "backward"],
            [2, "backward"], [1, "forward"], [0, "forward"]]})";
    // Both levels carry the same overlong solution, so what differs in the report comes from which
    // of them is searched.
    for (const int index : {1, 2}) {
        std::ofstream(folder / (LevelDataResource(index) + ".json"))
            << WriteLevelData(fixture::RingLevel());
    }
    std::ofstream(folder / "ParkingJam" / "solutions.json")
        << "{\"1\": " << longer << ", \"2\": " << longer << "}";
    std::ostringstream report;
    CheckOptions options;
    options.sampleEvery = 2;
    options.indexes = {1, 2};
    EXPECT_FALSE(CheckLevelFolder(folder, options, report));
    EXPECT_NE(report.str().find("LevelData1.json: optimalSwipes is 6 but the fewest swipes are 5"),
              std::string::npos)
        << report.str();
    EXPECT_EQ(report.str().find("LevelData2.json: optimalSwipes"), std::string::npos)
        << report.str();
    std::filesystem::remove_all(folder);
}

// With the cone at -1.8, car 0 can back only to -0.20 and still spans z -1.20 to 0.80, across the
// way of car 3. The message is looked for among the problems, so the test does not depend on what
// else is listed.
TEST(LevelCheckTest, TheSearchFindsNoWayOutOfAClosedRing) {
    const std::vector<std::string> problems = CheckLevel(1, fixture::RingLevel(-1.8f), nullptr, {});
    EXPECT_NE(std::find(problems.begin(), problems.end(), "the level cannot be won"),
              problems.end());
}

}  // namespace
}  // namespace parkingjam::levels
