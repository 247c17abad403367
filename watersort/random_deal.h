#pragma once

#include <functional>
#include <vector>

#include "platform/core/color.h"

namespace watersort {

// An integer draw in [minInclusive, maxExclusive), such as platform::Random::Range.
using RangeDraw = std::function<int(int minInclusive, int maxExclusive)>;

// Up to four distinct colours: a partial Fisher-Yates shuffle of a copy of `available`, each
// position p swapped with a draw in [p, length), then the first four.
[[nodiscard]] std::vector<platform::Color> PickFourDistinct(
    const std::vector<platform::Color>& available, const RangeDraw& draw);

// Shuffles in place: while m > 1, j drawn in [0, m), m decreases, elements j and m swap.
void ShuffleColors(std::vector<platform::Color>& colours, const RangeDraw& draw);

}  // namespace watersort
