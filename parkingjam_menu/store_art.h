#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/scene/engine.h"

// The six vehicle looks and six trails the store sells, and their pictures. The trail colours
// are those the Parking Jam vehicles leave behind them, in store order.
namespace store_art {

struct LookStyle {
    const char* name;
    platform::Color body;
    platform::Color accent;
};

[[nodiscard]] const std::array<LookStyle, 6>& Looks();
[[nodiscard]] const std::array<platform::Color, 6>& TrailColours();
[[nodiscard]] const std::array<const char*, 6>& TrailNames();

// A car seen from above in look `index`, filling parent.
void DrawLook(platform::Engine& engine, platform::SceneObject* parent, int index);
// A small car leaving a trail of dots of trail `index`, filling parent.
void DrawTrail(platform::Engine& engine, platform::SceneObject* parent, int index);

}  // namespace store_art
