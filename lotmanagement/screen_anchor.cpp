#include "lotmanagement/screen_anchor.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace lotmanagement {

void ScreenAnchor::OnLateUpdate() {
    if (object().childCount() == 0) {
        return;
    }
    platform::SceneObject* body = object().child(0);
    platform::SceneObject* followed = target.get();
    platform::Camera* camera = platform::Camera::main();
    auto* rect = object().GetBehaviour<platform::RectTransform>();
    platform::Canvas* canvas = rect ? rect->canvas() : nullptr;
    bool visible = false;
    if (followed && camera && canvas) {
        // Placed even while hidden: the tutorial hand copies the positions of hidden anchors.
        const glm::vec3 screen = camera->WorldToScreenPoint(followed->position() + worldOffset);
        const float scale = canvas->scaleFactor();
        const float height = canvas->RootFrame().size.y;
        rect->anchoredPosition = {screen.x / scale, height - screen.y / scale};
        visible = followed->activeInHierarchy() && screen.z > camera->nearClipPlane;
    }
    if (body->activeSelf() != visible) {
        body->SetActive(visible);
    }
}

}  // namespace lotmanagement
