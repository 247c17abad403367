#pragma once

#include <string_view>
#include <vector>

namespace parkingorder {

// Colour of a parking zone, and of a car (a car's colour is the zone it belongs in).
enum class ZoneColor { None = 0, Blue = 1, Red = 2, Yellow = 3, Green = 4, Pink = 5 };

inline constexpr int kColorCount = 5;
// Template index getCar answers for a string that names no car.
inline constexpr int kNoCarTemplate = 10;

// One board node: its colour and the zones joined to it by a road.
struct Zone {
    ZoneColor zoneColor = ZoneColor::None;
    std::vector<int> listConnect;
};

// Car template index for a level-file car name: "Blue" 0 .. "Pink" 4, anything else 10.
[[nodiscard]] int getCar(std::string_view car) noexcept;
// Colour of zone n: zones 1..5 are the parking zones of that colour, every other zone is plain.
[[nodiscard]] ZoneColor zone(int n) noexcept;

// "Blue".."Pink", or "None".
[[nodiscard]] std::string_view ColorName(ZoneColor color) noexcept;
// Colour of car template index 0..4; None for any other index.
[[nodiscard]] ZoneColor ColorOfTemplate(int templateIndex) noexcept;

}  // namespace parkingorder
