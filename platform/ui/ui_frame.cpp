/*
 * Carries rectangles between local canvas units and screen pixels. Box and Bounds map outward
 * through toScreen; ScreenToLocal maps back, and ScreenToNormalized and Contains build on it. A
 * degenerate map has no inverse, so these give an empty result or false.
 */
#include "platform/ui/ui_frame.h"

#include <algorithm>
#include <cmath>

namespace platform {

UiBox UiFrame::Box() const {
    // The rectangle's middle, not its pivot: with pivot (0, 0) and size 100 by 40 it is (50, 20).
    const glm::vec2 localCenter = (localMin() + localMax()) * 0.5f;
    return {toScreen.Apply(localCenter),
            {size.x * glm::length(toScreen.xAxis), size.y * glm::length(toScreen.yAxis)},
            glm::degrees(std::atan2(toScreen.xAxis.y, toScreen.xAxis.x))};
}

ScreenRect UiFrame::Bounds() const {
    const glm::vec2 lo = localMin(), hi = localMax();
    // All four corners are needed, since under rotation any of them may be the extreme.
    const glm::vec2 corners[] = {toScreen.Apply(lo), toScreen.Apply({hi.x, lo.y}),
                                 toScreen.Apply(hi), toScreen.Apply({lo.x, hi.y})};
    glm::vec2 mn = corners[0], mx = corners[0];
    for (const glm::vec2& c : corners) {
        mn = glm::min(mn, c);
        mx = glm::max(mx, c);
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

float UiFrame::pixelsPerUnit() const {
    return glm::length(toScreen.yAxis);
}

std::optional<glm::vec2> UiFrame::ScreenToLocal(glm::vec2 screen) const {
    return toScreen.InverseApply(screen);
}

std::optional<glm::vec2> UiFrame::ScreenToNormalized(glm::vec2 screen) const {
    const std::optional<glm::vec2> local = ScreenToLocal(screen);
    if (!local || size.x == 0.0f || size.y == 0.0f) {
        return std::nullopt;
    }
    return (*local - localMin()) / size;
}

bool UiFrame::Contains(glm::vec2 screen) const {
    const std::optional<glm::vec2> local = ScreenToLocal(screen);
    if (!local) {
        return false;
    }
    // Points exactly on an edge count as inside.
    const glm::vec2 lo = localMin(), hi = localMax();
    return local->x >= lo.x && local->x <= hi.x && local->y >= lo.y && local->y <= hi.y;
}

}  // namespace platform
