#pragma once

#include "tilematch/board/level_template.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace tilematch {

class GameLevelManager;

// Spawns a level's board under `parent`: one object per floor (placed at its grid's offset),
// the bar's background, the parent of its slots, and the board's GameLevelManager.
GameLevelManager* BuildLevelBoard(platform::Engine& engine, platform::SceneObject* parent,
                                  const LevelTemplate& level, int levelNumber);

}  // namespace tilematch
