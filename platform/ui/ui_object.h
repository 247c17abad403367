#pragma once

#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// Creates an object with a RectTransform under parent (its canvas or another interface object).
SceneObject* CreateUiObject(Engine& engine, std::string name, SceneObject* parent);

// Creates a root object holding a canvas drawn at sortingOrder.
SceneObject* CreateCanvasObject(Engine& engine, std::string name, int sortingOrder = 0);

}  // namespace platform
