/*
 * Sorts SDL events by type and queues the matching pointer, back-key or quit event, which takes
 * effect at the input system's next poll. Mouse positions are passed on as they come, while finger
 * positions are scaled first. A false result means that nothing was queued.
 */
#include "platform/input/sdl_event_translation.h"

#include <SDL2/SDL_touch.h>

#include "platform/input/input_system.h"

namespace platform {
namespace {

// SDL gives finger positions as fractions of the window: (0.5, 0.25) on a 400 by 800 screen
// becomes (200, 200).
glm::vec2 FingerPosition(const SDL_TouchFingerEvent& f, glm::vec2 screenSize) {
    return {f.x * screenSize.x, f.y * screenSize.y};
}

int FingerPointerId(const SDL_TouchFingerEvent& f) {
    // Finger ids are small non-negative numbers on phones; keep them clear of the mouse's id.
    return static_cast<int>(f.fingerId & 0x7fffffff);
}

}  // namespace

bool TranslateSdlEvent(const SDL_Event& event, InputSystem& input, glm::vec2 screenSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            // Other buttons are left out because all mouse input shares one pointer id; a right
            // click during a left drag would otherwise look like a second down or an early lift.
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) {
                return false;
            }
            const glm::vec2 at{static_cast<float>(b.x), static_cast<float>(b.y)};
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.QueuePointerDown(at, kMousePointerId);
            } else {
                input.QueuePointerUp(at, kMousePointerId);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            // Sent whether or not a button is held, so the position also follows a hovering mouse.
            input.QueuePointerMove({static_cast<float>(m.x), static_cast<float>(m.y)},
                                   kMousePointerId);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) {
                return false;
            }
            const glm::vec2 at = FingerPosition(f, screenSize);
            const int id = FingerPointerId(f);
            if (event.type == SDL_FINGERDOWN) {
                input.QueuePointerDown(at, id);
            } else if (event.type == SDL_FINGERUP) {
                input.QueuePointerUp(at, id);
            } else {
                input.QueuePointerMove(at, id);
            }
            return true;
        }
        case SDL_KEYDOWN:
            // A held key sends repeated key-downs; only the first counts, so one press gives one
            // back action.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input.QueueBackKey();
                return true;
            }
            return false;
        case SDL_QUIT:
            input.QueueQuit();
            return true;
        default:
            return false;
    }
}

}  // namespace platform
