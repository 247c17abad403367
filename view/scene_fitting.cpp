/*
 * Adds the missing screen-fitting behaviour to a scene's canvases, directly or as the last step of
 * a wrapped scene builder, and stretches single bars to their parent's width.
 */
#include "view/scene_fitting.h"

#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "view/screen_fitting.h"

void FitCanvasesToScreen(platform::Engine& engine) {
    // Collected first and changed afterwards, so that no behaviour is added while the scene is
    // being walked.
    std::vector<platform::SceneObject*> unfitted;
    engine.ForEachObject([&](platform::SceneObject& object) {
        if (object.GetBehaviour<platform::CanvasScaler>() &&
            !object.GetBehaviour<BBCanvasScaler>()) {
            unfitted.push_back(&object);
        }
    });
    for (platform::SceneObject* canvas : unfitted) {
        canvas->AddBehaviour<BBCanvasScaler>();
    }
}

std::function<void(platform::Engine&)> FittedToScreen(
    std::function<void(platform::Engine&)> build) {
    return [build = std::move(build)](platform::Engine& engine) {
        build(engine);
        FitCanvasesToScreen(engine);
    };
}

void SpanScreenWidth(platform::SceneObject& node) {
    if (auto* rect = node.GetBehaviour<platform::RectTransform>()) {
        rect->anchorMin.x = 0.0f;
        rect->anchorMax.x = 1.0f;
        // With the anchors at 0 and 1, sizeDelta is the difference from the parent's width, so
        // zero means exactly that width.
        rect->sizeDelta.x = 0.0f;
        rect->anchoredPosition.x = 0.0f;
    }
}
