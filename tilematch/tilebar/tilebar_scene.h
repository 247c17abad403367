#pragma once

namespace platform {
class Engine;
}

namespace tilematch::tilebar {

// "TileBar": the tile-bar variant's one scene, its manager, win screen and a way back to the
// Tile Match "Menu".
void BuildTileBarScene(platform::Engine& engine);

}  // namespace tilematch::tilebar
