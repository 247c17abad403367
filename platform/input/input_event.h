#pragma once

#include <glm/vec2.hpp>

namespace platform {

// The pointer id the mouse uses; touches use their finger ids (zero or greater).
inline constexpr int kMousePointerId = -1;

enum class InputEventKind { PointerDown, PointerMove, PointerUp, BackKey, Quit };

// One raw event fed to the input system from outside (the app's event pump or an automation
// script). Positions are logical screen pixels, origin top left, y down.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    int pointerId = kMousePointerId;
    glm::vec2 position{0.0f};
};

}  // namespace platform
