#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"

// The looks that skins pick by index: drawn by our renderers, no picture files.
namespace watersort {

struct BottleSkinStyle {
    std::string name;
    platform::Color glass;  // the glass tint (its faint fill and outline)
    platform::Color outline;
    platform::Color rim;
    platform::Color highlight;    // the shine down the left side
    float outlineWidth = 0.022f;  // world units
};

struct BackgroundStyle {
    std::string name;
    platform::Color top;
    platform::Color bottom;
    platform::Color bubbles;  // the soft circles drifting up
};

[[nodiscard]] const std::vector<BottleSkinStyle>& BottleSkinStyles();
[[nodiscard]] const std::vector<BackgroundStyle>& BackgroundStyles();
// Clamped to the table, so a stale stored index still draws something.
[[nodiscard]] const BottleSkinStyle& BottleSkinStyleAt(int index);
[[nodiscard]] const BackgroundStyle& BackgroundStyleAt(int index);

}  // namespace watersort
