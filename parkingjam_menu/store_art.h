#pragma once

#include "platform/scene/engine.h"

// Pictures of the store's six vehicle looks and six trails (their paints: store_catalogue).
namespace store_art {

// A car seen from above in look `index`, filling parent.
void DrawLook(platform::Engine& engine, platform::SceneObject* parent, int index);
// A small car leaving a trail of dots of trail `index`, filling parent.
void DrawTrail(platform::Engine& engine, platform::SceneObject* parent, int index);

}  // namespace store_art
