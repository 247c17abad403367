#pragma once

#include <array>
#include <cstddef>

#include "platform/core/color.h"

// What the six vehicle looks and six trails of the Parking Jam store are, indexed as
// `currentVehiclePack` and `currentTrailPack` count: the store draws its pictures from it and the
// vehicles in play wear the same paints and leave the same colours behind them.
namespace store_catalogue {

inline constexpr std::size_t kItems = 6;

struct LookPaint {
    const char* name;
    platform::Color body;
    platform::Color accent;  // the stripe along the body and the roof
};

// Look 0, "Classic", is the varied paint the vehicles have always had; its colours here are the
// store picture's.
inline constexpr std::array<LookPaint, kItems> kLooks{{
    {"Classic", platform::Color::Hex(0x4DABF7), platform::Color::Hex(0xE7F5FF)},
    {"Taxi", platform::Color::Hex(0xFFD43B), platform::Color::Hex(0x343A40)},
    {"Racer", platform::Color::Hex(0xFA5252), platform::Color::Hex(0xFFFFFF)},
    {"Police", platform::Color::Hex(0xF8F9FA), platform::Color::Hex(0x1C7ED6)},
    {"Jungle", platform::Color::Hex(0x5C940D), platform::Color::Hex(0xD8F5A2)},
    {"Royal", platform::Color::Hex(0x7048E8), platform::Color::Hex(0xFCC419)},
}};

struct TrailPaint {
    const char* name;
    platform::Color colour;
};

inline constexpr std::array<TrailPaint, kItems> kTrails{{
    {"Smoke", platform::Color::Hex(0xDDDDDD)},
    {"Ember", platform::Color::Hex(0xFF6B6B)},
    {"Ocean", platform::Color::Hex(0x4DABF7)},
    {"Sun", platform::Color::Hex(0xFFD43B)},
    {"Mint", platform::Color::Hex(0x69DB7C)},
    {"Violet", platform::Color::Hex(0xDA77F2)},
}};

}  // namespace store_catalogue
