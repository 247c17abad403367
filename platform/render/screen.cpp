/*
 * Reads and reshapes the logical screen size held in the shared Device() settings; no state is
 * kept here, so each change shows in the next read.
 */
#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>

namespace platform {

int Screen::width() {
    // At least 1, so aspect() never divides by zero.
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
    // Sorting the sides first makes repeated calls harmless: 540 x 960 turns to 960 x 540 and
    // stays there.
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

void Screen::FollowWindow(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    DeviceSettings& d = Device();
    const double aspect = static_cast<double>(windowWidth) / windowHeight;
    // With height 960, a 1600 x 900 window gives 1706.67, rounded to 1707. A square result counts
    // as portrait.
    d.screenWidth = std::max(1, static_cast<int>(std::lround(height() * aspect)));
    d.orientation =
        d.screenWidth > d.screenHeight ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

}  // namespace platform
