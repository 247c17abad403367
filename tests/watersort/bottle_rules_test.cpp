/*
 * Checks the rules for pouring between bottles with tables of layers and expected results.
 * ComputeTopRun measures the top colour's run, and its result feeds both RotationIndexFor and
 * PouringRun. Separate tests cover whether a pour is accepted, how many layers move, when two
 * colours match and when a bottle is complete. Layers are listed from the bottom up, and the count
 * says how many entries are filled.
 */
#include "watersort/bottle_rules.h"

#include <gtest/gtest.h>

namespace watersort {
namespace {

using platform::Color;

const Color kRed(1, 0, 0), kBlue(0, 0, 1), kGreen(0, 1, 0);

// The name becomes part of the test's name, so it must be unique within its table and use only
// letters, digits and underscores.
struct TopRunCase {
    const char* name;
    LayerColors layers;
    int count;
    int run;
    int rotationIndex;
};

class TopRunTest : public ::testing::TestWithParam<TopRunCase> {};

TEST_P(TopRunTest, CountsTheRunFromTheTopAndItsTiltIndex) {
    const TopRunCase& c = GetParam();
    const TopRun run = ComputeTopRun(c.layers, c.count);
    EXPECT_EQ(run.numberOfTopColorLayers, c.run);
    // The top layer is the last filled entry, so each row needs a count of at least 1.
    EXPECT_EQ(run.topColor, c.layers[c.count - 1]);
    EXPECT_EQ(RotationIndexFor(c.count, run.numberOfTopColorLayers), c.rotationIndex);
}

// The expected indexes fit 3 - (count - run). For four_run_of_one that is 3 - (4 - 1) = 0, and for
// two_same 3 - (2 - 2) = 3.
INSTANTIATE_TEST_SUITE_P(
    Runs, TopRunTest,
    ::testing::Values(TopRunCase{"one_layer", {kRed, kBlue, kBlue, kBlue}, 1, 1, 3},
                      TopRunCase{"two_same", {kRed, kRed, kBlue, kBlue}, 2, 2, 3},
                      TopRunCase{"two_mixed", {kBlue, kRed, kRed, kRed}, 2, 1, 2},
                      TopRunCase{"three_run_of_two", {kGreen, kRed, kRed, kBlue}, 3, 2, 2},
                      // Stale entries above the count are never read: the run stops at the bottom.
                      TopRunCase{"stale_above", {kRed, kBlue, kBlue, kBlue}, 2, 1, 2},
                      TopRunCase{"four_run_of_one", {kRed, kRed, kRed, kBlue}, 4, 1, 0},
                      TopRunCase{"four_run_of_three", {kGreen, kBlue, kBlue, kBlue}, 4, 3, 2},
                      // A full bottle's run stops above its bottom layer.
                      TopRunCase{"four_of_one_colour", {kRed, kRed, kRed, kRed}, 4, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct PourCase {
    const char* name;
    int topRun;
    int targetCount;
    bool coloursMatch;
    bool accepted;
    int moved;
};

class PourRuleTest : public ::testing::TestWithParam<PourCase> {};

TEST_P(PourRuleTest, AcceptsAndMovesAsTheGameDoes) {
    const PourCase& c = GetParam();
    // An empty target is given blue here as well, which shows that its top colour is ignored.
    const Color targetTop = c.coloursMatch ? kRed : kBlue;
    EXPECT_EQ(PourRuleAccepts(c.targetCount, kRed, targetTop), c.accepted);
    // The amount is compared only for accepted pours, so the 0 in the refused rows is never
    // checked.
    if (c.accepted) {
        EXPECT_EQ(LayersToTransfer(c.topRun, c.targetCount), c.moved);
    }
}

// The amounts fit the smaller of the run and the free space in a bottle of four. A run of three
// into a target holding two moves min(3, 4 - 2) = 2 layers.
INSTANTIATE_TEST_SUITE_P(
    Pours, PourRuleTest,
    ::testing::Values(PourCase{"empty_target_takes_any_colour", 2, 0, false, true, 2},
                      PourCase{"run_of_three_into_two_moves_two", 3, 2, true, true, 2},
                      PourCase{"run_of_one_into_three", 1, 3, true, true, 1},
                      PourCase{"full_target_refuses_a_match", 1, 4, true, false, 0},
                      PourCase{"mismatch_refused", 1, 1, false, false, 0},
                      PourCase{"whole_run_fits", 2, 1, true, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct PouringRunCase {
    const char* name;
    LayerColors layers;
    int count;
    int pouring;
};

class PouringRunTest : public ::testing::TestWithParam<PouringRunCase> {};

// ComputeTopRun gives 3 for a full bottle of one colour, and PouringRun has to turn that into 4.
// With a blue bottom layer the run is also 3 but stays 3, so the layers are needed as well as the
// run.
TEST_P(PouringRunTest, AFullBottleOfOneColourPoursAllFour) {
    const PouringRunCase& c = GetParam();
    const TopRun run = ComputeTopRun(c.layers, c.count);
    EXPECT_EQ(PouringRun(c.layers, c.count, run.numberOfTopColorLayers), c.pouring);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PouringRunTest,
    ::testing::Values(PouringRunCase{"four_of_one_colour", {kRed, kRed, kRed, kRed}, 4, 4},
                      PouringRunCase{"full_run_of_three", {kBlue, kRed, kRed, kRed}, 4, 3},
                      PouringRunCase{"three_of_one_colour", {kRed, kRed, kRed, kBlue}, 3, 3},
                      PouringRunCase{"full_run_of_one", {kRed, kRed, kRed, kBlue}, 4, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A difference of 5e-6 in one channel still matches and 1e-3 does not, so the tolerance lies
// between them. Alpha counts like the other channels.
TEST(ColorsMatchTest, ToleratesOnlyRoundingNoise) {
    EXPECT_TRUE(ColorsMatch(Color(0.5f, 0.25f, 0.125f), Color(0.5f, 0.25f, 0.125f)));
    EXPECT_TRUE(ColorsMatch(Color(0.5f, 0.5f, 0.5f), Color(0.5f + 5e-6f, 0.5f, 0.5f)));
    EXPECT_FALSE(ColorsMatch(Color(0.5f, 0.5f, 0.5f), Color(0.5f + 1e-3f, 0.5f, 0.5f)));
    EXPECT_FALSE(ColorsMatch(kRed, kRed.WithAlpha(0.5f)));
}

TEST(CompleteBottleTest, NeedsFourMatchingLayers) {
    EXPECT_TRUE(IsCompleteBottle({kRed, kRed, kRed, kRed}, 4));
    // All four entries match here, but only three are filled, so the count must be looked at too.
    EXPECT_FALSE(IsCompleteBottle({kRed, kRed, kRed, kRed}, 3));
    // The top run is 3 both here and in a full bottle of one colour, so the bottom layer has to be
    // compared as well.
    EXPECT_FALSE(IsCompleteBottle({kBlue, kRed, kRed, kRed}, 4));
}

}  // namespace
}  // namespace watersort
