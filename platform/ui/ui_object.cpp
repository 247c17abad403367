/*
 * Creates the scene objects that interfaces are built from. Both kinds get their RectTransform at
 * once, so callers can fetch it without a null check.
 */
#include "platform/ui/ui_object.h"

#include "platform/ui/canvas.h"

namespace platform {

SceneObject* CreateUiObject(Engine& engine, std::string name, SceneObject* parent) {
    SceneObject* o = engine.CreateObject(std::move(name), parent);
    o->AddBehaviour<RectTransform>();
    return o;
}

SceneObject* CreateCanvasObject(Engine& engine, std::string name, int sortingOrder) {
    SceneObject* o = engine.CreateObject(std::move(name));
    o->AddBehaviour<RectTransform>();
    o->AddBehaviour<Canvas>()->sortingOrder = sortingOrder;
    return o;
}

}  // namespace platform
