#pragma once

#include <string>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace tilematch {

class ItemTile;

// Layers of the tile parts' objects: touch areas and cover checkers meet only their own kind.
inline constexpr int kTileTouchLayer = 8;
inline constexpr int kTileCheckLayer = 9;

// The tile template: a rounded cream tile with a rim and a drop shadow, the item picture on
// top, the dark cover (hidden), a touch area (off) and a cover checker (off), under `floor`.
ItemTile* BuildItemTile(platform::Engine& engine, platform::SceneObject* floor,
                        const std::string& name);

// The hand guide: a pointing hand that bobs, drawn above the tutorial overlay.
platform::SceneObject* BuildHandGuide(platform::Engine& engine, platform::SceneObject* parent);

// Makes touch areas and cover checkers meet only their own kind (once per engine is enough).
void SetUpTileLayers();

}  // namespace tilematch
