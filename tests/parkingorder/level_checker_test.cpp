/*
 * Runs CheckLevelFolder on small folders of level files and checks both its verdict and a piece of
 * its printed report. Each FolderCase carries the file texts and the expected outcome; the fixture
 * writes the files before the test body runs and deletes the folder afterwards. The cases cover
 * faults inside one level as well as rules between levels, such as numbering and rising
 * difficulty.
 */
#include "tools/parkingorder_levels/level_checker.h"

#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

namespace parkingorder::levels {
namespace {

// Two moves on 0 - 1 - 2, three moves on the triangle: a valid two-level folder.
constexpr const char* kTwoMoves = R"([["Blue",[1]],["Red",[0,2]],["",[1]]])";
// Red and Blue trade places through the gap: Red 1 to 0, Blue 2 to 1, Red 0 to 2, hence an optimum
// of 3.
constexpr const char* kThreeMoves = R"([["",[1,2]],["Red",[0,2]],["Blue",[0,1]]])";

struct FolderCase {
    // Names both the gtest case and its folder, so it must be unique and use only letters and
    // digits.
    const char* name;
    std::map<std::string, std::string> files;
    bool passes;
    const char* report;  // a fragment of the printed report
};

class LevelFolder : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("po_levels_" + std::to_string(::getpid()) + "_" + GetParam().name);
        // Files left under the same path by an earlier run would be judged as extra levels;
        // remove_all accepts a missing path.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        for (const auto& [name, text] : GetParam().files) {
            // The temporary stream closes at the end of this statement, so the text is written out
            // before the checker reads it.
            std::ofstream(folder_ / name) << text;
        }
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_P(LevelFolder, IsJudged) {
    std::ostringstream report;
    const bool passed = CheckLevelFolder(folder_, {2, 3}, report);
    EXPECT_EQ(passed, GetParam().passes) << report.str();
    // A false verdict could come from another rule, so the fragment pins down which one fired.
    EXPECT_NE(report.str().find(GetParam().report), std::string::npos) << report.str();
}

// Unsolvable puts Red ahead of Blue on a line, where cars cannot pass each other. EasierThanBefore
// is the Valid pair swapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFolder,
    ::testing::Values(
        FolderCase{"Valid",
                   {{"Data0.json", kTwoMoves}, {"Data1.json", kThreeMoves}},
                   true,
                   "Data1.json: 3 zones, 3 roads, optimal 3 moves"},
        FolderCase{
            "Unsolvable",
            {{"Data0.json", kTwoMoves}, {"Data1.json", R"([["Red",[1]],["Blue",[0,2]],["",[1]]])"}},
            false,
            "Data1.json: FAIL unsolvable"},
        FolderCase{"Malformed",
                   {{"Data0.json", kTwoMoves}, {"Data1.json", R"([["Blue",[1]],["",[0,4]]])"}},
                   false,
                   "Data1.json: FAIL zone 1: link to zone 4"},
        FolderCase{"OneSidedLink",
                   {{"Data0.json", kTwoMoves}, {"Data1.json", R"([["Red",[1,2]],["",[0,2]],
                                                                 ["Blue",[1]]])"}},
                   false,
                   "zone 0 lists zone 2, but zone 2 does not list zone 0"},
        FolderCase{
            "CrossingRoads",
            {{"Data0.json", kTwoMoves},
             {"Data1.json", R"([["",[1,2]],["Blue",[0,3]],["Red",[0,3]],["Yellow",[1,2]]])"}},
            false,
            "roads 0-2 and 1-3 cross"},
        FolderCase{"EasierThanBefore",
                   {{"Data0.json", kThreeMoves}, {"Data1.json", kTwoMoves}},
                   false,
                   "optimal 2 moves, fewer than the 3 of the level before"},
        FolderCase{"StartsSolved",
                   {{"Data0.json", R"([["",[1]],["Blue",[0]]])"}, {"Data1.json", kTwoMoves}},
                   false,
                   "already solved at the start"},
        FolderCase{"Gap",
                   {{"Data0.json", kTwoMoves}, {"Data1.json", kThreeMoves}, {"Data3.json", "[]"}},
                   false,
                   "Data3.json: FAIL comes after the gap at Data2.json"},
        FolderCase{"TooFew", {{"Data0.json", kTwoMoves}}, false, "1 levels, at least 2 wanted"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parkingorder::levels
