#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/render/colour_symbols.h"

namespace watersort {

// How a liquid colour is shown. Levels keep their own colours (the rules compare them); with
// the colour-blind mode on, each is drawn in the colour-blind palette and wears its symbol.

// The number of the level palette's colour nearest to c (any dealt colour finds one).
[[nodiscard]] int LiquidColourNumber(const platform::Color& c);
// c itself, or its colour-blind stand-in while the mode is on (alpha kept).
[[nodiscard]] platform::Color ShownLiquid(const platform::Color& c);
// The symbol drawn on a layer of colour c while the mode is on.
[[nodiscard]] std::optional<platform::ColourSymbol> LiquidSymbol(const platform::Color& c);

}  // namespace watersort
