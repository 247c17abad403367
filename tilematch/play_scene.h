#pragma once

namespace platform {
class Engine;
}

namespace tilematch {

// Visible height of the board camera, in scene units (half of it).
inline constexpr float kBoardCameraSize = 9.0f;
// The least visible width, in scene units: the widest board (seven columns) and the bar.
inline constexpr float kBoardViewWidth = 10.125f;

// Builds the scene "Play": camera, background, board root, the game controller with its HUD,
// the help-item buy screen and the level-end and pause screens.
void BuildPlayScene(platform::Engine& engine);

}  // namespace tilematch
