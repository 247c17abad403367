#pragma once

#include "platform/core/color.h"
#include "platform/ui/ui_style.h"

// The look of Tile Match's screens: warm cream cards with an orange rim on a teal backdrop,
// glossy rounded buttons with a shadow.
namespace tilematch {

[[nodiscard]] const platform::UiStyle& TileMatchUiStyle();

namespace tm_colors {
inline const platform::Color kBackTop = platform::Color::Hex(0x1fb5a0);
inline const platform::Color kBackBottom = platform::Color::Hex(0x0b6e79);
inline const platform::Color kCardTop = platform::Color::Hex(0xfff8ea);
inline const platform::Color kCardBottom = platform::Color::Hex(0xffe6bd);
inline const platform::Color kCardRim = platform::Color::Hex(0xf29a2e);
inline const platform::Color kRibbon = platform::Color::Hex(0xff7a45);
inline const platform::Color kInk = platform::Color::Hex(0x6b3a1e);
inline const platform::Color kInkSoft = platform::Color::Hex(0x9c6a44);
inline const platform::Color kGreen = platform::Color::Hex(0x46c34f);
inline const platform::Color kOrange = platform::Color::Hex(0xff9f1c);
inline const platform::Color kBlue = platform::Color::Hex(0x3d9df3);
inline const platform::Color kPurple = platform::Color::Hex(0x9b6cf0);
inline const platform::Color kRed = platform::Color::Hex(0xf2545b);
inline const platform::Color kGold = platform::Color::Hex(0xffc832);
inline const platform::Color kStarDark = platform::Color::Hex(0xc9b79c);
}  // namespace tm_colors

}  // namespace tilematch
