/*
 * Pins down the shared random generator: seeding repeats a sequence, ranges keep to their bounds,
 * and Engine() draws from the same state as the other calls. The generator is global, so tests
 * seed it first wherever the values drawn matter.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace platform {
namespace {

// Mixes the three kinds of draw, 60 values in all, so that a difference in any of them shows up
// when two sequences are compared.
std::vector<float> Draws(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        draws.push_back(Random::Range(-2.5f, 7.5f));
        draws.push_back(Random::Value());
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

// Pins one seeded sequence: a change to how draws are made would silently alter every seeded
// level and replay.
TEST(RandomTest, SeededSequenceIsStableAcrossBuilds) {
    Random::Seed(7);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(Random::Range(0, 100));
    }
    // The int draws come first and the two float draws continue the same sequence, so the order of
    // calls is part of what is pinned.
    EXPECT_EQ(draws, (std::vector<int>{15, 50, 78, 46, 21}));
    EXPECT_FLOAT_EQ(Random::Value(), 0.0550931133f);
    EXPECT_FLOAT_EQ(Random::Range(-2.f, 2.f), 1.33009195f);
}

TEST(RandomTest, IntRangeStaysInsideAndCoversEveryValue) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // The upper bound is excluded, so -3 to 4 gives the seven values -3 to 3. The fixed seed makes
    // the outcome repeatable.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, IntRangeOfFullWidthDoesNotOverflow) {
    Random::Seed(3);
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which does not fit an int, so max - min must not be computed
        // in int.
        const int value =
            Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(value, std::numeric_limits<int>::max());
    }
}

TEST(RandomTest, EmptyOrInvertedIntRangeGivesMinimum) {
    struct Case {
        int min;
        int max;
    };
    for (const Case c : {Case{5, 5}, Case{5, 2}, Case{-1, -8}}) {
        EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, FloatDrawsStayInsideTheirRange) {
    Random::Seed(9);
    for (int i = 0; i < 5000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.f);
        // Both ends are accepted for floats, unlike int ranges, where the maximum is excluded.
        ASSERT_LE(value, 1.f);
        const float ranged = Random::Range(-0.1f, 0.3f);
        ASSERT_GE(ranged, -0.1f);
        ASSERT_LE(ranged, 0.3f);
    }
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

TEST(RandomTest, EngineSharesTheSeededSequence) {
    Random::Seed(11);
    const auto first = Random::Engine()();
    Random::Seed(11);
    EXPECT_EQ(Random::Engine()(), first);
}

}  // namespace
}  // namespace platform
