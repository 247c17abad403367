#pragma once

#include "platform/scene/engine.h"

namespace parkingjam {

class GameplayHandler;

// The level's interface: the HUD (level title, move counter of boss levels, coins, pause), the
// intro pop-ups, pause, the win, loss and revive screens, the loading cover and the message
// for a level that cannot be loaded. Wires every panel, text and button into the handler.
void BuildGameplayScreen(platform::Engine& engine, GameplayHandler& handler);

}  // namespace parkingjam
