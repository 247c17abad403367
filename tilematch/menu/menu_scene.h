#pragma once

namespace platform {
class Engine;
}

namespace tilematch {

// "LoadScene": the settings are read, then "Play" (a first-time player) or "Menu".
void BuildLoadScene(platform::Engine& engine);
// "Menu": the level label, play, level list, chest, spin, shop, piggy bank, settings, home.
void BuildMenuScene(platform::Engine& engine);

}  // namespace tilematch
