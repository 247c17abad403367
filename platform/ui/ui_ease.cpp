/*
 * Evaluates easing curves through a table whose order must match the UiEase enum, with progress
 * clamped to 0..1 first.
 */
#include "platform/ui/ui_ease.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2.0f - t);
}
// Two parabolas meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
float OutBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    // u runs from -1 to 0; halfway, the result is already about 1.088.
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

// Indexed by UiEase.
constexpr std::array<float (*)(float), 7> kEases = {Linear,  InQuad,   OutQuad, InOutQuad,
                                                    InCubic, OutCubic, OutBack};

}  // namespace

float EvaluateUiEase(UiEase ease, float t) noexcept {
    return kEases[static_cast<size_t>(ease)](std::clamp(t, 0.0f, 1.0f));
}

}  // namespace platform
