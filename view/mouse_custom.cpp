/*
 * Replaces the system cursor with an arrow drawn in the scene. AddPointerSprite builds the polygon
 * and attaches MouseCustom, which hides the cursor at its start, moves the object after the
 * pointer every frame and shows the cursor again when destroyed. The points are shifted against
 * the offset that the follower adds, so the two offsets must stay equal.
 */
#include "view/mouse_custom.h"

#include "platform/core/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace {

// Where MouseCustom puts its object from the pointer: the arrow's tip is drawn back there.
constexpr glm::vec2 kPointerOffset{0.4f, -0.4f};
// A classic pointer arrow, tip at the origin, one unit tall.
constexpr glm::vec2 kArrow[] = {{0.0f, 0.0f},    {0.0f, -0.86f},  {0.2f, -0.68f}, {0.34f, -0.98f},
                                {0.47f, -0.92f}, {0.33f, -0.63f}, {0.6f, -0.63f}};

}  // namespace

void MouseCustom::OnCreate() {
    mouse = object().GetBehaviour<platform::SpriteRenderer>();
}

void MouseCustom::OnStart() {
    platform::Device().cursorVisible = false;
}

void MouseCustom::OnUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        // Without a main camera the arrow stays where it last was.
        return;
    }
    const glm::vec2 pointer = platform::Input::pointerPosition();
    glm::vec3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    // Must match kPointerOffset, or the arrow's tip leaves the pointer.
    at += glm::vec3{0.4f, -0.4f, 0.0f};
    at.z = 0.0f;
    object().setPosition(at);
}

void MouseCustom::OnDestroy() {
    platform::Device().cursorVisible = true;
}

platform::SceneObject* AddPointerSprite(platform::Engine& engine, float height) {
    if (!platform::Device().mousePointer) {
        // No object is made here, so callers must expect null.
        return nullptr;
    }
    platform::SceneObject* pointer = engine.CreateObject("MousePointer");
    auto* sprite = pointer->AddBehaviour<platform::SpriteRenderer>();
    sprite->shape = platform::SpriteShape::Polygon;
    for (const glm::vec2 p : kArrow) {
        // The tip {0, 0} is stored as {-0.4, 0.4}; the follower's {0.4, -0.4} brings it back onto
        // the pointer. The offset is not multiplied by height, so this holds for an arrow of any
        // size.
        sprite->points.push_back(p * height - kPointerOffset);
    }
    sprite->color = platform::Color::White();
    sprite->outlineWidth = height * 0.07f;
    sprite->outlineColor = platform::Color::Hex(0x1B1B1F);
    sprite->drawnOverInterface = true;
    pointer->AddBehaviour<MouseCustom>();
    return pointer;
}
