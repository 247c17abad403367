/*
 * Maps a liquid's colour to what the player sees. Both display functions read the colour-blind
 * switch on every call, and both go through LiquidColourNumber, so a layer's shown colour and
 * symbol share one number.
 */
#include "watersort/liquid_look.h"

#include <vector>

#include "shell/progress/colour_blind_mode.h"
#include "watersort/bottle_color_sets.h"

namespace watersort {

// Squared RGB distance, alpha ignored. On a tie the lower index stays, and an empty palette gives
// 0.
int LiquidColourNumber(const platform::Color& c) {
    const std::vector<platform::Color>& palette = LevelPalette();
    int best = 0;
    float bestDistance = 1e9f;
    for (size_t i = 0; i < palette.size(); ++i) {
        const platform::Color& p = palette[i];
        const float d =
            (p.r - c.r) * (p.r - c.r) + (p.g - c.g) * (p.g - c.g) + (p.b - c.b) * (p.b - c.b);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

platform::Color ShownLiquid(const platform::Color& c) {
    if (!ColourBlindMode::IsOn()) {
        return c;
    }
    return platform::ColourBlindPaletteColour(LiquidColourNumber(c)).WithAlpha(c.a);
}

std::optional<platform::ColourSymbol> LiquidSymbol(const platform::Color& c) {
    if (!ColourBlindMode::IsOn()) {
        return std::nullopt;
    }
    return platform::ColourSymbolAt(LiquidColourNumber(c));
}

}  // namespace watersort
