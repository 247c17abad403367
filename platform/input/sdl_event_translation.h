#pragma once

#include <SDL2/SDL_events.h>
#include <glm/vec2.hpp>

namespace platform {

class InputSystem;

// Feeds one SDL event to the input system: the left mouse button and mouse motion, fingers
// (their normalised coordinates scaled to screenSize logical pixels), Escape and the Android
// back key, quit. Mouse events SDL makes from touches, and touches it makes from the mouse, are
// ignored so that one contact never arrives twice. Answers whether the event was used.
bool TranslateSdlEvent(const SDL_Event& event, InputSystem& input, glm::vec2 screenSize);

}  // namespace platform
