/*
 * Deals colours with a draw function supplied by the caller, so a fixed sequence of draws gives a
 * repeatable result.
 */
#include "watersort/random_deal.h"

#include <algorithm>
#include <utility>

namespace watersort {

std::vector<platform::Color> PickFourDistinct(const std::vector<platform::Color>& available,
                                              const RangeDraw& draw) {
    std::vector<platform::Color> pool = available;
    const int length = static_cast<int>(pool.size());
    for (int p = 0; p + 1 < length; ++p) {
        std::swap(pool[p], pool[draw(p, length)]);
    }
    // With fewer than four colours the whole pool is returned. Duplicates in the input are not
    // removed.
    pool.resize(std::min<size_t>(pool.size(), 4));
    return pool;
}

void ShuffleColors(std::vector<platform::Color>& colours, const RangeDraw& draw) {
    int m = static_cast<int>(colours.size());
    while (m > 1) {
        const int j = draw(0, m);
        --m;
        std::swap(colours[j], colours[m]);
    }
}

}  // namespace watersort
