#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/touch.h"

namespace platform {

class InputSystem;

// Read access to the current engine's polled input, for behaviour code. Values change only at
// the start of each frame (see InputSystem). Positions are logical screen pixels, y down.
class Input {
  public:
    [[nodiscard]] static InputSystem& System();

    // The primary pointer (the mouse, or the first finger down).
    [[nodiscard]] static bool GetPointerDown();  // touched down this frame
    [[nodiscard]] static bool GetPointer();      // in contact this frame
    [[nodiscard]] static bool GetPointerUp();    // lifted this frame
    [[nodiscard]] static glm::vec2 pointerPosition();
    [[nodiscard]] static glm::vec2 pointerDelta();  // movement since the previous frame

    [[nodiscard]] static int touchCount();
    [[nodiscard]] static const Touch& GetTouch(int index);
    [[nodiscard]] static const std::vector<Touch>& touches();

    [[nodiscard]] static bool GetBackKeyDown();
};

}  // namespace platform
