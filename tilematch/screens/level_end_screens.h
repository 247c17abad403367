#pragma once

#include "tilematch/screens/lose_popup.h"
#include "tilematch/screens/pause_popup.h"
#include "tilematch/screens/rate_popup.h"
#include "tilematch/screens/win_popup.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace tilematch {

// The screens the "Play" scene opens, built inactive on its canvas.
struct LevelEndScreens {
    WinPopup2* win = nullptr;
    LosePopup2* lose = nullptr;
    PausePopup2* pause = nullptr;
    RatePopup* rate = nullptr;
};

// Builds the win, lose, pause and rate screens under canvas (call inside a construction batch;
// later screens draw above earlier ones, the rate screen on top). Their callbacks are unset:
// next, restart and home load "Play" or "Menu" by themselves; revive and unpause need the caller.
LevelEndScreens BuildLevelEndScreens(platform::Engine& engine, platform::SceneObject* canvas);
// The rate screen alone (the menu has one too).
RatePopup* BuildRatePopup(platform::Engine& engine, platform::SceneObject* canvas);

}  // namespace tilematch
