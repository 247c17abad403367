#pragma once

#include "platform/scene/engine.h"

namespace lotmanagement {

// The modes button (a star in the top bar) and the mode-unlock panel it opens (PurchasePanel with
// its lock, notices, congratulations and loading screen), on `canvas`; `overlays` holds the loading
// screen.
void BuildModePanel(platform::Engine& engine, platform::SceneObject* canvas,
                    platform::SceneObject* overlays);

}  // namespace lotmanagement
