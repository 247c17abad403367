#pragma once

#include "platform/scene/engine.h"

namespace lotmanagement {

// "LotManagementAStar": every lot level side by side (only the current one active), the car
// pools, the stand handler, the dispatcher, the touch input, the level controller and the
// interface.
void BuildLotScene(platform::Engine& engine);

}  // namespace lotmanagement

// Registers "LotManagementAStar" in place of the shell's placeholder.
void RegisterLotManagementScenes(platform::Engine& engine);
