/*
 * Keeps no state of its own: the size and orientation live in Device(), so a change made there
 * shows on the next call.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace platform {

int Screen::width() {
    // At least 1, so aspect() cannot divide by zero.
    return std::max(Device().screenWidth, 1);
}
int Screen::height() {
    return std::max(Device().screenHeight, 1);
}

glm::vec2 Screen::size() {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

float Screen::aspect() {
    return static_cast<float>(width()) / static_cast<float>(height());
}

ScreenOrientation Screen::orientation() {
    return Device().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    DeviceSettings& d = Device();
    // Both sides are read before either is written; 960 x 540 set to Portrait becomes 540 x 960,
    // and a repeated call changes nothing.
    const int shorter = std::min(d.screenWidth, d.screenHeight);
    const int longer = std::max(d.screenWidth, d.screenHeight);
    d.orientation = orientation;
    if (orientation == ScreenOrientation::Portrait) {
        d.screenWidth = shorter;
        d.screenHeight = longer;
    } else {
        d.screenWidth = longer;
        d.screenHeight = shorter;
    }
}

}  // namespace platform
