/*
 * Deals one bottle's layers from the behaviour's own colour list, with the platform's random
 * ranges driving both the pick and the shuffle.
 */
#include "watersort/bottle_color_generator.h"

#include <algorithm>

#include "platform/core/random.h"
#include "watersort/bottle_color_sets.h"
#include "watersort/random_deal.h"

namespace watersort {

BottleColorGenerator::BottleColorGenerator() : availableColors(DefaultRandomColors()) {}

LayerColors BottleColorGenerator::DrawBottleColors() {
    const RangeDraw draw = [](int lo, int hi) { return platform::Random::Range(lo, hi); };
    std::vector<platform::Color> four = PickFourDistinct(availableColors, draw);
    // Stored before the shuffle, so the kept palette stays in the order it was picked.
    availableColors = four;
    ShuffleColors(four, draw);
    LayerColors layers{};
    std::copy_n(four.begin(), std::min<size_t>(four.size(), layers.size()), layers.begin());
    return layers;
}

}  // namespace watersort
