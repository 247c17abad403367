#pragma once

#include "platform/scene/engine.h"

namespace watersort {

// Builders of the three Water Sort scenes.
void BuildMenuScene(platform::Engine& engine);
void BuildGameScene(platform::Engine& engine);
void BuildShopScene(platform::Engine& engine);

// The world every Water Sort scene draws in: the main camera (with the random palette) and the
// background. Answers the background renderer's object.
platform::SceneObject* BuildWorld(platform::Engine& engine, int backgroundStyle);

}  // namespace watersort
