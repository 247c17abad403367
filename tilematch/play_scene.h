#pragma once

namespace platform {
class Engine;
}

namespace tilematch {

// Visible height of the board camera, in scene units (half of it).
inline constexpr float kBoardCameraSize = 9.0f;

// Builds the scene "Play": camera, background, board root, the game controller with its HUD,
// the help-item buy screen and the level-end and pause screens.
void BuildPlayScene(platform::Engine& engine);

}  // namespace tilematch
