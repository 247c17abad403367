#pragma once

#include <glm/vec2.hpp>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One pointer in contact with the screen this frame (or that left it this frame: Ended).
// Positions are logical screen pixels, origin top left, y down.
struct Touch {
    int pointerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 startPosition{0.0f};  // where it began
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
};

}  // namespace platform
