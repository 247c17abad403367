#pragma once

#include <glm/vec2.hpp>

#include "platform/core/device.h"

namespace platform {

// The logical screen that games and the interface lay out against, in logical pixels. Screen
// points everywhere (cameras, input, automation) have their origin at the top left with y
// growing downwards. The size lives in Device() (540 x 960 by default, the 9:16 portrait
// reference); a display letterboxes it into whatever window it has.
class Screen {
  public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    [[nodiscard]] static glm::vec2 size();
    // width / height: 0.5625 for the portrait reference screen.
    [[nodiscard]] static float aspect();
    [[nodiscard]] static ScreenOrientation orientation();
    // Portrait puts the longer side vertical, landscape horizontal; the display follows on its
    // next frame.
    static void SetOrientation(ScreenOrientation orientation);
    // Takes the shape of a window the player resized: the height stays, the width follows the
    // window's aspect, so scenes lay themselves out for the new shape. Empty windows are ignored.
    static void FollowWindow(int windowWidth, int windowHeight);
};

// Screen::size(), for everyone who only needs that.
[[nodiscard]] inline glm::vec2 ScreenSize() {
    return Screen::size();
}

}  // namespace platform
