#pragma once

namespace parkingorder {

inline constexpr int kRoadTemplateCount = 3;

// Which of the three road templates joins zones i and a, by their index distance d = |i - a|:
// d = 1 or 5 the first, d = 3 the second, any other d the third. On the hexagon of zones 0..5
// these are the sides, the long diagonals and the short diagonals.
[[nodiscard]] constexpr int RoadTemplateFor(int i, int a) noexcept {
    const int d = i > a ? i - a : a - i;
    if (d == 1 || d == 5) {
        return 0;
    }
    return d == 3 ? 1 : 2;
}

// The key of the road pair (i, a) in the built-roads list: 10 * i + a.
[[nodiscard]] constexpr int RoadPairKey(int i, int a) noexcept {
    return 10 * i + a;
}

}  // namespace parkingorder
