#pragma once

#include <cstdint>

namespace platform {

// How a rotation tween reaches Euler angles (degrees, the engine's convention).
enum class RotateMode : std::uint8_t {
    Shortest,  // the shortest arc to the end orientation, never more than half a turn
    Literal,   // the Euler angles themselves, so 0 to 720 about y spins twice
};

}  // namespace platform
