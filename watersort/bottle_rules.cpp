/*
 * Plain calculations on a bottle's layer array and layer count: the run of equal colour at the
 * top, completeness, acceptance of a pour and its size. Nothing is stored between calls, so
 * results depend on the arguments alone. Slot 0 is the bottom layer and slot count - 1 the top.
 */
#include "watersort/bottle_rules.h"

#include <algorithm>

namespace watersort {

bool ColorsMatch(const platform::Color& a, const platform::Color& b) noexcept {
    if (a == b) {
        return true;
    }
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

TopRun ComputeTopRun(const LayerColors& layers, int count) noexcept {
    TopRun run;
    // A count of 0 is read as 1, which keeps the index in range; topColor is then just whatever
    // slot 0 holds.
    count = std::clamp(count, 1, kBottleCapacity);
    run.topColor = layers[count - 1];
    const int lowest = count == kBottleCapacity ? 1 : 0;
    for (int i = count - 2; i >= lowest && ColorsMatch(layers[i], layers[i + 1]); --i) {
        ++run.numberOfTopColorLayers;
    }
    return run;
}

int PouringRun(const LayerColors& layers, int count, int topRunLength) noexcept {
    return IsCompleteBottle(layers, count) ? kBottleCapacity : topRunLength;
}

int RotationIndexFor(int count, int layers) noexcept {
    return std::clamp(3 - count + layers, 0, 3);
}

bool PourRuleAccepts(int targetCount, const platform::Color& sourceTop,
                     const platform::Color& targetTop) noexcept {
    if (targetCount <= 0) {
        return true;
    }
    if (targetCount >= kBottleCapacity) {
        return false;
    }
    return ColorsMatch(sourceTop, targetTop);
}

int LayersToTransfer(int topRunLength, int targetCount) noexcept {
    // With two matching layers on top of the source and three layers in the target, min(2, 1)
    // moves one.
    return std::max(0, std::min(topRunLength, kBottleCapacity - targetCount));
}

bool IsCompleteBottle(const LayerColors& layers, int count) noexcept {
    return count == kBottleCapacity && ColorsMatch(layers[0], layers[1]) &&
           ColorsMatch(layers[1], layers[2]) && ColorsMatch(layers[2], layers[3]);
}

}  // namespace watersort
