#pragma once

#include "platform/scene/engine.h"
#include "tilematch/tilebar/model/bar_level.h"

namespace tilematch::tilebar {

inline constexpr float kBoardY = 120.0f;  // the floors' middle on the canvas
inline constexpr float kBarY = -600.0f;

// A level template as an author would lay it out: a root spanning the canvas holding the
// "Board" (its LevelController, the floors with their placeholders), the "Bar" and "BtnUndo".
platform::SceneObject* BuildLevelTemplate(platform::Engine& engine, platform::SceneObject* parent,
                                          const BarLevel& level);
// The tile template of one kind: a cream tile with the kind's fruit, its shadow and button.
platform::SceneObject* BuildTileTemplate(platform::Engine& engine, platform::SceneObject* parent,
                                         int kind);

}  // namespace tilematch::tilebar
