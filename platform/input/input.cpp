/*
 * Forwards static queries to the current engine's InputSystem, looked up anew on each call, so the
 * answers follow whichever engine is current and no state is kept here.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"
#include "platform/scene/engine.h"

namespace platform {

InputSystem& Input::System() {
    return Engine::Current().System<InputSystem>();
}

bool Input::GetPointerDown() {
    return System().pointerDown();
}
bool Input::GetPointer() {
    return System().pointerHeld();
}
bool Input::GetPointerUp() {
    return System().pointerUp();
}
glm::vec2 Input::pointerPosition() {
    return System().pointerPosition();
}
glm::vec2 Input::pointerDelta() {
    return System().pointerDelta();
}
int Input::touchCount() {
    return System().touchCount();
}
const Touch& Input::GetTouch(int index) {
    // With two touches, indices 0 and 1 are valid; others throw std::out_of_range, including
    // negatives, which turn into huge unsigned values.
    return System().touches().at(static_cast<size_t>(index));
}
const std::vector<Touch>& Input::touches() {
    return System().touches();
}
bool Input::GetBackKeyDown() {
    return System().backKeyDown();
}

}  // namespace platform
