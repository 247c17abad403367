/*
 * Maps between car names, template indices and ZoneColor. Template index i stands for colour i +
 * 1, because None takes the value 0, and out-of-range input gives None or kNoCarTemplate instead
 * of an error.
 */
#include "parkingorder/board/zone.h"

#include <array>

namespace parkingorder {

namespace {
// The order must follow ZoneColor from Blue on, since getCar and ColorName both use the position
// as the index.
constexpr std::array<std::string_view, kColorCount> kCarNames{"Blue", "Red", "Yellow", "Green",
                                                              "Pink"};
}  // namespace

int getCar(std::string_view car) noexcept {
    for (int i = 0; i < kColorCount; ++i) {
        // The match is exact, so "blue" or "Blue " answers kNoCarTemplate.
        if (kCarNames[i] == car) {
            return i;
        }
    }
    return kNoCarTemplate;
}

ZoneColor zone(int n) noexcept {
    return n >= 1 && n <= kColorCount ? static_cast<ZoneColor>(n) : ZoneColor::None;
}

std::string_view ColorName(ZoneColor color) noexcept {
    const int index = static_cast<int>(color) - 1;
    return index >= 0 && index < kColorCount ? kCarNames[index] : std::string_view("None");
}

ZoneColor ColorOfTemplate(int templateIndex) noexcept {
    return templateIndex >= 0 && templateIndex < kColorCount
               ? static_cast<ZoneColor>(templateIndex + 1)
               : ZoneColor::None;
}

}  // namespace parkingorder
