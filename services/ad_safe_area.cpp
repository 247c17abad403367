/*
 * Turns the static mode Sim into a pixel rectangle and writes it to a panel as anchors. Refresh is
 * the guarded way in: it compares area, screen size and orientation with the last ones seen and
 * calls ApplySafeArea only on a difference. ApplySafeArea does no such check, so a direct call
 * applies its area every time.
 */
#include "services/ad_safe_area.h"

#include <string>

#include "platform/core/log.h"

namespace {

bool SameRect(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

platform::ScreenRect AdSafeArea::GetSafeArea() const {
    const auto width = static_cast<float>(platform::Device().screenWidth);
    const auto height = static_cast<float>(platform::Device().screenHeight);
    if (Sim == SimDevice::None) {
        return {0.0f, 0.0f, width, height};
    }
    const auto& table = Sim == SimDevice::AdSpace_Bottom ? NSA_AdSpace_Bottom : NSA_AdSpace_Top;
    // A square screen takes element 0. In bottom mode a 720 x 1280 screen takes element 1: y = 100
    // and height = 1180 pixels.
    const NormalizedRect& r = height > width ? table[1] : table[0];
    return {r.x * width, r.y * height, r.width * width, r.height * height};
}

void AdSafeArea::Refresh() {
    const platform::DeviceSettings& device = platform::Device();
    const platform::ScreenRect area = GetSafeArea();
    const glm::ivec2 size{device.screenWidth, device.screenHeight};
    // Until applied_ is set the stored values are mere defaults, so the first call goes through
    // whatever they hold.
    if (applied_ && SameRect(area, lastArea_) && size == lastScreenSize_ &&
        device.orientation == lastOrientation_) {
        return;
    }
    lastScreenSize_ = size;
    lastOrientation_ = device.orientation;
    ApplySafeArea(area);
}

void AdSafeArea::ApplySafeArea(platform::ScreenRect area) {
    // Stored before the Conform switches alter the local copy, so lastSafeArea() and the
    // comparison in Refresh see the unadjusted area.
    lastArea_ = area;
    applied_ = true;
    const auto width = static_cast<float>(platform::Device().screenWidth);
    const auto height = static_cast<float>(platform::Device().screenHeight);
    platform::RectTransform* panel = Panel.get();
    if (!panel) {
        panel = object().GetBehaviour<platform::RectTransform>();
    }
    if (!panel || width <= 0.0f || height <= 0.0f) {
        return;  // nothing to fit, or no screen yet
    }
    if (!ConformX) {
        area.x = 0.0f;
        area.width = width;
    }
    if (!ConformY) {
        area.y = 0.0f;
        area.height = height;
    }
    // Anchors are fractions of the screen: 100 and 1180 of 1280 give y from 0.078 to 1.
    panel->anchorMin = {area.x / width, area.y / height};
    panel->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
    if (Logging) {
        const auto number = [](float v) { return std::to_string(v); };
        platform::LogInfo("New safe area applied to " + object().name() + ": x=" + number(area.x) +
                          ", y=" + number(area.y) + ", w=" + number(area.width) +
                          ", h=" + number(area.height) + " on full extents w=" + number(width) +
                          ", h=" + number(height));
    }
}
