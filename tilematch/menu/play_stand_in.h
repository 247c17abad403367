#pragma once

namespace platform {
class Engine;
}

namespace tilematch {

// Until the board lands: a "Play" scene that only ends the level, won or lost, to reach the
// level-end screens.
void BuildPlayStandIn(platform::Engine& engine);

}  // namespace tilematch
