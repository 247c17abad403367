/*
 * Runs the level checker on small hand-drawn puzzles and on random deals, and looks at the reports
 * it returns. A fault case turns rows of letters into puzzles with FromRows, numbers them as Easy
 * levels, passes them to CheckSettings and searches the problems for a fragment of text. The
 * remaining tests run the solver on template puzzles and count the unsolvable boards over two
 * empty bottles and over one.
 */
#include "tools/watersort_levels/level_checker.h"

#include <gtest/gtest.h>

#include "tools/watersort_levels/level_generator.h"

namespace watersort::levels {
namespace {

// Reads a row as one bottle, its first character landing in layers[0], with A as 1, B as 2 and so
// on. The row "BBA" gives layers 2, 2, 1 and a count of 3, and an empty row gives an empty bottle.
// The puzzle's colours is the highest letter seen, so a skipped letter still counts. Rows must fit
// the layers array.
Puzzle FromRows(std::initializer_list<const char*> rows) {
    Puzzle p;
    for (const char* row : rows) {
        PuzzleBottle b;
        for (const char* c = row; *c; ++c) {
            b.layers[b.count++] = static_cast<uint8_t>(*c - 'A' + 1);
            p.colours = std::max(p.colours, *c - 'A' + 1);
        }
        p.bottles.push_back(b);
    }
    return p;
}

bool Mentions(const CheckReport& report, const std::string& fragment) {
    for (const std::string& p : report.problems) {
        if (p.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

CheckOptions Quick() {
    CheckOptions options;
    options.sampledDraws = 50;
    return options;
}

struct FaultCase {
    const char* name;
    std::vector<Puzzle> easy;
    const char* fragment;
};

class CheckerFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckerFaultTest, NamesTheLevelAndTheFault) {
    const FaultCase& c = GetParam();
    GameLevelSettings settings;
    for (const Puzzle& p : c.easy) {
        settings.Easy_levels.push_back(
            LevelFromPuzzle(p, static_cast<int>(settings.Easy_levels.size()) + 1));
    }
    const CheckReport report = CheckSettings(settings, Quick());
    EXPECT_TRUE(Mentions(report, c.fragment)) << c.fragment;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CheckerFaultTest,
    ::testing::Values(
        FaultCase{"unsolvable", {FromRows({"ABAB", "BABA"})}, "Easy level 1: not proven solvable"},
        FaultCase{"starts_complete",
                  {FromRows({"AAAA", "BBAB", "ABBA", ""})},
                  "four layers of one colour"},
        FaultCase{"short_colour", {FromRows({"AAB", "BBAB", "", ""})}, "has 3 layers"},
        FaultCase{"fewer_colours_later",
                  {FromRows({"GABC", "DEFG", "ABCD", "EFGA", "BCDE", "FGAB", "CDEF", "", ""}),
                   FromRows({"AABB", "BBAA", ""})},
                  "Easy level 2: fewer colours"},
        FaultCase{"too_few_levels", {FromRows({"AABB", "BBAA", ""})}, "fewer than 200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckerTest, TheTemplateSetsAreSolvable) {
    for (int colours : {3, 5, 6}) {
        const Puzzle p = TemplatePuzzle(colours, 2);
        EXPECT_EQ(p.colours, colours);
        EXPECT_TRUE(Solve(p).solved()) << colours << " colours";
    }
}

TEST(CheckerTest, EveryFourColourDealOverTwoEmptiesIsSolvable) {
    const DealReport deal = CheckRandomDeals(2, Quick());
    EXPECT_EQ(deal.boards, 17550u);  // multisets of four of the 24 orderings
    EXPECT_EQ(deal.unsolvable, 0u);
    EXPECT_EQ(deal.sampledUnsolved, 0u);
    EXPECT_GT(deal.fewestMoves, 0);
}

TEST(CheckerTest, OneEmptyBottleIsNotEnoughForEveryDeal) {
    CheckOptions options = Quick();
    // The test reads unsolvable alone, not sampledUnsolved, so the sampled draws are switched off.
    options.sampledDraws = 0;
    EXPECT_GT(CheckRandomDeals(1, options).unsolvable, 0u);
}

}  // namespace
}  // namespace watersort::levels
