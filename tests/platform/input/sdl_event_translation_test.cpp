/*
 * Checks which SDL events become input events and how their coordinates are converted. Small
 * builders fill in an SDL_Event, TranslateSdlEvent queues it on an InputSystem and returns whether
 * it was used, and Poll then makes the result visible. Rejected events must also leave the queue
 * empty.
 */
#include "platform/input/sdl_event_translation.h"

#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

#include "platform/input/input_system.h"

namespace platform {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    // Value-initialised so that fields not set here are zero instead of leftover memory.
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// The logical screen size that finger fractions are scaled by.
const glm::vec2 kScreen{540, 960};

TEST(SdlEventTranslationTest, FingerCoordinatesBecomeLogicalPixels) {
    InputSystem input;
    EXPECT_TRUE(TranslateSdlEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 2), input, kScreen));
    input.Poll();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].pointerId, 2);
    // 0.5 * 540 = 270 and 0.25 * 960 = 240.
    EXPECT_EQ(input.touches()[0].position, glm::vec2(270, 240));

    EXPECT_TRUE(TranslateSdlEvent(Finger(SDL_FINGERMOTION, 0.6f, 0.25f, 2), input, kScreen));
    input.Poll();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    // 0.6 * 540 = 324; compared with a tolerance because 0.6 has no exact float form.
    EXPECT_FLOAT_EQ(input.touches()[0].position.x, 324.0f);

    EXPECT_TRUE(TranslateSdlEvent(Finger(SDL_FINGERUP, 0.6f, 0.25f, 2), input, kScreen));
    input.Poll();
    EXPECT_TRUE(input.pointerUp());
}

TEST(SdlEventTranslationTest, LeftMouseButtonIsThePointer) {
    InputSystem input;
    EXPECT_TRUE(TranslateSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 40, 50), input, kScreen));
    input.Poll();
    EXPECT_TRUE(input.pointerDown());
    // Mouse coordinates are already in pixels and pass through unscaled.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(40, 50));
    EXPECT_EQ(input.touches()[0].pointerId, kMousePointerId);
}

TEST(SdlEventTranslationTest, DuplicatesAndUnrelatedEventsAreIgnored) {
    struct Case {
        const char* name;
        SDL_Event event;
    };
    // SDL can report one touch also as a mouse event, and a mouse click also as a touch, marked by
    // special device ids. Taking both would count a single press twice. A held key repeats its
    // key-down event, so repeats are dropped as well.
    const Case cases[] = {
        {"mouse made from a touch", MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)},
        {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)},
        {"touch made from the mouse", Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 0, SDL_MOUSE_TOUCHID)},
        {"other key", Key(SDLK_SPACE)},
        {"repeated back key", Key(SDLK_ESCAPE, 1)},
    };
    for (const Case& c : cases) {
        // A new system for each case, so an event wrongly queued by one cannot affect the count of
        // the next.
        InputSystem input;
        EXPECT_FALSE(TranslateSdlEvent(c.event, input, kScreen)) << c.name;
        EXPECT_EQ(input.pendingEventCount(), 0u) << c.name;
    }
}

TEST(SdlEventTranslationTest, EscapeAndAndroidBackAreTheBackKey) {
    // SDLK_AC_BACK is what SDL reports for the Android back button; Escape does the same job on a
    // keyboard.
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        InputSystem input;
        EXPECT_TRUE(TranslateSdlEvent(Key(sym), input, kScreen));
        input.Poll();
        EXPECT_TRUE(input.backKeyDown());
    }
}

TEST(SdlEventTranslationTest, QuitEventIsQueued) {
    InputSystem input;
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_TRUE(TranslateSdlEvent(e, input, kScreen));
    input.Poll();
    EXPECT_TRUE(input.quitRequested());
}

}  // namespace
}  // namespace platform
