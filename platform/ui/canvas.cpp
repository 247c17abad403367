/*
 * Measures a canvas against the screen: how many pixels one canvas unit covers and where its
 * rectangle lies. A root canvas derives both from the device's screen size on each call. A nested
 * one takes the scale from its outermost canvas and the rectangle from its own RectTransform or
 * the nearest layout above it.
 */
#include "platform/ui/canvas.h"

#include "platform/core/device.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

glm::vec2 ScreenSize() {
    const DeviceSettings& d = Device();
    return {static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)};
}

}  // namespace

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = object().parent();
    return !parent || !parent->GetBehaviourInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (SceneObject* o = object().parent(); o; o = o->parent()) {
        if (Canvas* c = o->GetBehaviour<Canvas>()) {
            root = c;
        }
    }
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    }
    if (const CanvasScaler* scaler = object().GetBehaviour<CanvasScaler>()) {
        return scaler->ScaleFactorFor(ScreenSize());
    }
    return manualScaleFactor;
}

UiFrame Canvas::RootFrame() const {
    const glm::vec2 screen = ScreenSize();
    const float s = scaleFactor();
    // Screen y runs down, so y is negated and shifted by the height. On a 1080x1920 screen at
    // scale 2 the size is 540x960, and canvas y 960 maps to pixel 1920 - 2 * 960 = 0.
    return {{{s, 0.0f}, {0.0f, -s}, {0.0f, screen.y}}, screen / s, {0.0f, 0.0f}};
}

UiFrame Canvas::frame() const {
    if (isRootCanvas()) {
        return RootFrame();
    }
    if (const RectTransform* rect = object().GetBehaviour<RectTransform>()) {
        return rect->frame();
    }
    return LayoutFrameOf(object().parent());
}

void Canvas::OnCreate() {
    Engine& e = engine();
    if (!e.FindSystem<UiSystem>()) {
        e.AddSystem(std::make_unique<UiSystem>(e));
    }
}

}  // namespace platform
