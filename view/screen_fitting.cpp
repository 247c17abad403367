/*
 * Fits cameras, backgrounds and canvases to the shape of the screen. Pure functions turn an aspect
 * ratio into a scale, a size or an angle, and each behaviour's Fit applies one result to its
 * target. ScreenFollower remembers the size last handled and calls Fit again when the screen's
 * size differs. Fits work from fixed starting values, not from the last result, so repeated
 * resizing does not add up.
 */
#include "view/screen_fitting.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_scaler.h"

float BackgroundScaleFor(float aspect, float targetAspect) {
    if (targetAspect <= 0.0f || aspect <= targetAspect) {
        return 1.0f;
    }
    // At aspect 0.75 against 0.5625 this gives 1.333 + 0.05 = 1.383.
    return aspect / targetAspect + 0.05f;
}

float CameraSizeFor(float aspect, float initialSize, float targetAspect) {
    if (aspect <= 0.0f) {
        return initialSize;
    }
    // At aspect 0.45, 10.3 grows to 12.875, and the visible width 2 x 12.875 x 0.45 equals the
    // reference 2 x 10.3 x 0.5625. Wider screens get a smaller size by the same rule.
    return initialSize * (targetAspect / aspect);
}

float FieldOfViewFor(float aspect, float fieldOfView, float targetAspect) {
    if (aspect <= 0.0f || aspect >= targetAspect) {
        return fieldOfView;
    }
    // The visible extent grows with the tangent of the half angle, so the ratio is applied there
    // and not to the angle: 60 degrees at aspect 0.45 becomes about 71.6.
    const float halfTan = std::tan(glm::radians(fieldOfView * 0.5f)) * (targetAspect / aspect);
    return glm::degrees(2.0f * std::atan(halfTan));
}

float CanvasMatchFor(float aspect) {
    return aspect > kReferenceAspect ? 1.0f : 0.0f;
}

void ScreenFollower::FitNow() {
    // Recorded even if Fit then returns early, so the next attempt from OnUpdate waits for another
    // change of size.
    fittedFor_ = platform::Screen::size();
    Fit();
}

void ScreenFollower::RememberSize() {
    fittedFor_ = platform::Screen::size();
}

void ScreenFollower::OnUpdate() {
    if (started() && platform::Screen::size() != fittedFor_) {
        FitNow();
    }
}

void ScreenSize::Fit() {
    auto* sprite = object().GetBehaviour<platform::SpriteRenderer>();
    const platform::Camera* camera = platform::Camera::main();
    if (!sprite || !camera || sprite->size.x <= 0.0f || sprite->size.y <= 0.0f) {
        return;
    }
    const float twoS = 2.0f * camera->orthographicSize;
    const float z = object().localScale().z;
    const float W = static_cast<float>(platform::Screen::width());
    const float H = static_cast<float>(platform::Screen::height());
    // orthographicSize is half the visible height. With size 10, a 1080 by 1920 screen and a 5 by
    // 10 sprite, the view is 11.25 by 20 units and the scale 2.25 by 2.
    object().setLocalScale({twoS / H * W / sprite->size.x, twoS / sprite->size.y, z});
}

void BackgroundFitAll::Fit() {
    const platform::Camera* camera = cameraBG ? cameraBG.get() : platform::Camera::main();
    // Reset first, so a window made narrow again loses its earlier enlargement.
    object().setLocalScale(glm::vec3(1.0f));
    if (!camera) {
        return;
    }
    const float aspect = camera->aspect();
    if (aspect > targetAspect) {
        const float scale = BackgroundScaleFor(aspect, targetAspect);
        object().setLocalScale(glm::vec3(scale));
        platform::LogInfo("background scale " + std::to_string(scale));
    }
}

void CameraFitWidth::Fit() {
    if (platform::Camera* camera = platform::Camera::main()) {
        camera->orthographicSize = CameraSizeFor(camera->aspect(), initialSize, targetAspect);
    }
}

void PerspectiveFitWidth::Fit() {
    platform::Camera* camera = object().GetBehaviour<platform::Camera>();
    if (!camera) {
        camera = platform::Camera::main();
    }
    if (camera) {
        camera->fieldOfView = FieldOfViewFor(camera->aspect(), initialFieldOfView, targetAspect);
    }
}

void BBCanvasScaler::OnCreate() {
    canvasScaler = object().GetBehaviour<platform::CanvasScaler>();
}

void BBCanvasScaler::Fit() {
    if (canvasScaler) {
        canvasScaler->matchWidthOrHeight = CanvasMatchFor(platform::Screen::aspect());
    }
}
