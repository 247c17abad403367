/*
 * Resolves anchored rectangles into screen frames by recursion: frame() asks LayoutFrameOf for the
 * parent's frame, which calls frame() on the nearest RectTransform above, until a root canvas or
 * the bare screen ends the climb. FrameIn does the arithmetic for one level and multiplies its
 * transform onto the parent's. Nothing is cached, so a query reflects the current layout values.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/device.h"
#include "platform/ui/canvas.h"

namespace platform {

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::AnchorAt(glm::vec2 point, glm::vec2 size, glm::vec2 position) {
    anchorMin = anchorMax = pivot = point;
    sizeDelta = size;
    anchoredPosition = position;
}

UiFrame RectTransform::FrameIn(const UiFrame& parent, bool withVisualScale) const {
    const glm::vec2 parentMin = parent.localMin();
    const glm::vec2 anchorLo = parentMin + anchorMin * parent.size;
    const glm::vec2 anchorHi = parentMin + anchorMax * parent.size;
    const glm::vec2 size = anchorHi - anchorLo + sizeDelta;
    // In a parent 400 wide, anchors 0 and 1, sizeDelta -20 and pivot 0.5 give a width of 380 with
    // the pivot 200 from the left edge.
    const glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
    const SceneObject& o = object();
    const glm::vec2 scale = glm::vec2(o.localScale()) * (withVisualScale ? visualScale : 1.0f);
    // Applied right to left: scale, rotation, then the move to the pivot point, so both turn and
    // scale leave the pivot in place.
    const UiAffine local = UiAffine::Translation(pivotAt) *
                           UiAffine::Rotation(o.localEulerAngles().z) * UiAffine::Scale(scale);
    return {parent.toScreen * local, size, pivot};
}

UiFrame RectTransform::frame() const {
    const SceneObject& o = object();
    // A root canvas fills the screen, so the layout values of a RectTransform on the same object
    // are bypassed.
    if (const Canvas* own = o.GetBehaviour<Canvas>(); own && own->isRootCanvas()) {
        return own->RootFrame();
    }
    return FrameIn(LayoutFrameOf(o.parent()));
}

Canvas* RectTransform::canvas() const {
    return object().GetBehaviourInParent<Canvas>();
}

UiFrame LayoutFrameOf(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->parent()) {
        if (const RectTransform* rect = o->GetBehaviour<RectTransform>()) {
            return rect->frame();
        }
        if (const Canvas* canvas = o->GetBehaviour<Canvas>(); canvas && canvas->isRootCanvas()) {
            return canvas->RootFrame();
        }
    }
    const DeviceSettings& d = Device();
    const glm::vec2 screen{static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)};
    return {{{1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, screen.y}}, screen, {0.0f, 0.0f}};
}

}  // namespace platform
