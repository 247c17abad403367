#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/render/draw_list.h"
#include "platform/render/icons.h"
#include "platform/render/renderer.h"

namespace platform {

// Shapes that stand beside a colour that carries meaning, so that a player who cannot tell two
// colours apart can still tell their pieces apart. Drawn white with a dark rim, so one look
// reads on every colour.
enum class ColourSymbol {
    Circle,
    Square,
    Triangle,
    Star,
    Cross,
    Diamond,
    Heart,
    Drop,
    Ring,
    Bar,
    Plus,
    Moon,
    Hourglass,
    Chevron,
    Bolt,
};
inline constexpr int kColourSymbolCount = static_cast<int>(ColourSymbol::Bolt) + 1;

// The symbol of a game's colour number `index` (wraps around past the last symbol).
[[nodiscard]] ColourSymbol ColourSymbolAt(int index);
// Lower-case name for dumps: "circle", "square", ...
[[nodiscard]] std::string_view ColourSymbolName(ColourSymbol symbol);
// The pieces in the unit box (x right, y up, -0.5..0.5), as icons are built.
[[nodiscard]] std::span<const IconPart> ColourSymbolParts(ColourSymbol symbol);

// Meaning colours for the colour-blind mode: every pair among the first n of them stays apart
// under simulated protanopia, deuteranopia and tritanopia as well as for normal sight (games
// pick their colours from it).
inline constexpr int kColourBlindPaletteSize = 12;
[[nodiscard]] Color ColourBlindPaletteColour(int index);

// A symbol filling a square of side `size` pixels around center.
void AddColourSymbol(DrawList& out, ColourSymbol symbol, glm::vec2 center, float size,
                     float rotationDegrees = 0.0f);

// A symbol drawn upright at its object's position, `size` world units across, for pieces of
// the world (cars, bays). Stays upright and round however its object turns.
class ColourSymbolRenderer final : public Renderer {
  public:
    ColourSymbol symbol = ColourSymbol::Circle;
    float size = 1.0f;

    void Record(const CameraView& view, DrawList& out) const override;
};

// The symbols a piece drawn by its own renderer wears now (a bottle's layers, bottom first),
// kept for automation: a script reads them where it cannot read pixels.
class ColourSymbolList final : public Behaviour {
  public:
    std::vector<ColourSymbol> symbols;
};

}  // namespace platform
