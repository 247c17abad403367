#pragma once

#include "platform/scene/engine.h"

namespace parkingjam {

class GameplayHandler;

// The environment bar on the level-complete card (above its buttons, which it shows once the
// bar has filled) and the card announcing a newly unlocked environment beside it.
void BuildEnvProgress(platform::Engine& engine, platform::SceneObject* completeCard,
                      platform::SceneObject* buttons);

// The in-game list of the ten challenge levels, opened from a button of the HUD.
void BuildChallengeList(platform::Engine& engine, GameplayHandler& handler,
                        platform::SceneObject* canvas, platform::SceneObject* hud);

}  // namespace parkingjam
