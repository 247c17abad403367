#pragma once

namespace platform {
class Engine;
}

namespace tilematch {

// Registers "LoadScene" (in the placeholder's build index), "Menu", "Play" and the tile-bar
// variant's "TileBar".
void RegisterTileMatchScenes(platform::Engine& engine);

}  // namespace tilematch
