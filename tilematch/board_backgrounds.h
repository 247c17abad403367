#pragma once

#include "platform/core/color.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace tilematch {

// One background picture of the board: a vertical gradient with soft shapes on it.
struct BackgroundLook {
    platform::Color top;
    platform::Color bottom;
    platform::Color accent;
    int pattern = 0;  // 0 bubbles, 1 diamonds, 2 stripes, 3 petals
};

// Entries for level / 5 of every level 1..1000.
inline constexpr int kBackgroundCount = 201;

// Background entry `index` (0..kBackgroundCount-1; others wrap round).
[[nodiscard]] BackgroundLook BackgroundFor(int index);

// The background object: a full-view gradient and its shapes, drawn below everything.
platform::SceneObject* BuildBackground(platform::Engine& engine, float halfWidth, float halfHeight);
// Shows a look on a background built by BuildBackground.
void ApplyBackground(platform::SceneObject& background, const BackgroundLook& look);

}  // namespace tilematch
