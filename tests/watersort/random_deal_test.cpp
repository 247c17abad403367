/*
 * Checks the random colour deal with seeded generators, so a failing seed can be replayed. One
 * test deals four bottles in a chain, each picking from the four colours the previous pick
 * returned, and counts layers per colour. The other repeats the first pick until the whole palette
 * should have appeared.
 */
#include "watersort/random_deal.h"

#include <map>
#include <random>

#include <gtest/gtest.h>

#include "watersort/bottle_color_sets.h"
#include "watersort/bottle_rules.h"

namespace watersort {
namespace {

// Returns the first matching entry, or -1 when the colour is not in the palette. Two palette
// entries that matched each other would share one index.
int IndexOf(const std::vector<platform::Color>& palette, const platform::Color& c) {
    for (size_t i = 0; i < palette.size(); ++i) {
        if (ColorsMatch(palette[i], c)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The deal of a four-colour level over six bottles, as the game draws it bottle by bottle.
TEST(RandomDealTest, EveryBottleHoldsTheSameFourColoursOnce) {
    const std::vector<platform::Color> palette = DefaultRandomColors();
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        std::mt19937_64 rng(seed);
        // The upper bound is exclusive: draw(2, 5) gives 2, 3 or 4. An empty range would divide by
        // zero.
        const RangeDraw draw = [&](int lo, int hi) {
            return lo + static_cast<int>(rng() % static_cast<uint64_t>(hi - lo));
        };
        std::vector<platform::Color> available = palette;
        std::map<int, int> layersOf;
        for (int bottle = 0; bottle < 4; ++bottle) {
            std::vector<platform::Color> four = PickFourDistinct(available, draw);
            // Narrows the choice after the first bottle, so later picks can only return the same
            // four. It is copied before the shuffle, which therefore leaves it unchanged.
            available = four;
            ShuffleColors(four, draw);
            ASSERT_EQ(four.size(), 4u);
            std::map<int, int> inBottle;
            for (const platform::Color& c : four) {
                const int index = IndexOf(palette, c);
                ASSERT_GE(index, 0);
                ++inBottle[index];
                ++layersOf[index];
            }
            EXPECT_EQ(inBottle.size(), 4u) << "seed " << seed;
        }
        ASSERT_EQ(layersOf.size(), 4u) << "seed " << seed;
        for (const auto& [colour, layers] : layersOf) {
            EXPECT_EQ(layers, 4) << "seed " << seed;
        }
    }
}

// Every position of the partial shuffle must be reachable, or some colours never appear.
TEST(RandomDealTest, FirstDrawCanPickAnyColour) {
    const std::vector<platform::Color> palette = DefaultRandomColors();
    std::map<int, int> picked;
    std::mt19937_64 rng(7);
    const RangeDraw draw = [&](int lo, int hi) {
        return lo + static_cast<int>(rng() % static_cast<uint64_t>(hi - lo));
    };
    // 600 rounds of four make 2400 picks.
    for (int i = 0; i < 600; ++i) {
        for (const platform::Color& c : PickFourDistinct(palette, draw)) {
            ++picked[IndexOf(palette, c)];
        }
    }
    EXPECT_EQ(picked.size(), palette.size());
}

}  // namespace
}  // namespace watersort
