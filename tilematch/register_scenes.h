#pragma once

namespace platform {
class Engine;
}

namespace tilematch {

// Registers "LoadScene" (in the placeholder's build index), "Menu" and "Play".
void RegisterTileMatchScenes(platform::Engine& engine);

}  // namespace tilematch
