#include "view/mouse_custom.h"

#include "platform/core/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

void MouseCustom::OnCreate() {
    mouse = object().GetBehaviour<platform::SpriteRenderer>();
}

void MouseCustom::OnStart() {
    platform::Device().cursorVisible = false;
}

void MouseCustom::OnUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        return;
    }
    const glm::vec2 pointer = platform::Input::pointerPosition();
    glm::vec3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    at += glm::vec3{0.4f, -0.4f, 0.0f};
    at.z = 0.0f;
    object().setPosition(at);
}
