/*
 * Projects a target's world position into canvas coordinates late in each frame. Only the first
 * child is switched on and off; the node itself stays active, so OnLateUpdate keeps running and
 * can show the body again.
 */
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
    // Looked up once and kept; while no RectTransform is found, the lookup is repeated on the next
    // frame.
    if (!rect_) {
        rect_ = object().GetBehaviour<platform::RectTransform>();
        canvas_ = rect_ ? rect_->canvas() : nullptr;
    }
    platform::RectTransform* rect = rect_.get();
    platform::Canvas* canvas = canvas_.get();
    bool visible = false;
    if (followed && camera && canvas) {
        // Placed even while hidden: the tutorial hand copies the positions of hidden anchors.
        const glm::vec3 screen = camera->WorldToScreenPoint(followed->position() + worldOffset);
        const float scale = canvas->scaleFactor();
        const float height = canvas->RootFrame().size.y;
        // Dividing by the scale turns screen pixels into canvas units, and y is flipped to count
        // up from the bottom. With scale 2 and a frame height of 960, screen point (400, 500)
        // becomes (200, 710).
        rect->anchoredPosition = {screen.x / scale, height - screen.y / scale};
        // The depth test is needed because a point behind the camera can still project to
        // coordinates on the screen.
        visible = followed->activeInHierarchy() && screen.z > camera->nearClipPlane;
    }
    if (body->activeSelf() != visible) {
        body->SetActive(visible);
    }
}

}  // namespace lotmanagement
