#pragma once

#include "platform/scene/engine.h"

namespace parkingorder {

// The "gameplay" scene: camera, zone places, the manager that builds the level, the screen.
void BuildGameplayScene(platform::Engine& engine);
// The "menu" scene: the game's own menu.
void BuildMenuScene(platform::Engine& engine);

// Placement of the camera for the whole hexagon (levels past 3 keep it).
inline constexpr float kCameraDistance = 6.0f;

}  // namespace parkingorder
