#pragma once

#include <string>

#include "lotmanagement/model/lot_types.h"
#include "platform/core/color.h"

namespace lotmanagement {

// How a kind reads at a glance: the colour of its cars, bay signs and badges, and the mark
// written on them (the number of a numbered kind, a symbol or word of a special one).
struct KindLook {
    platform::Color color;
    std::string mark;  // empty: no badge (simple cars)
    platform::Color markColor = platform::Color::White();
};

[[nodiscard]] KindLook LookOf(Cartype car);
[[nodiscard]] KindLook LookOf(Destinationtype kind);

}  // namespace lotmanagement
