#pragma once

#include "platform/scene/engine.h"

namespace lotmanagement {

class GameController;
class InputTouchManager;

// The game's interface over the lot: cash, level, Home, the reset, the double-cash offer and its
// bar, the tutorial dimmer and hand, the ad-break panel and the loading overlay, wired into the
// controller. `labels` is the lot's label canvas, where the hand's five places follow the lot.
void BuildHud(platform::Engine& engine, GameController& controller, InputTouchManager& input,
              platform::SceneObject* labels);

}  // namespace lotmanagement
