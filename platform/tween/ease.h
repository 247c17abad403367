#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The standard easing family. Each maps normalised time 0..1 to progress; progress starts at
// exactly 0 and ends at exactly 1, and may leave 0..1 in between (Back, Elastic).
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// A caller-supplied curve used instead of the table; its values are taken as they come, ends
// included (a curve may end away from 1 on purpose, e.g. a bump that returns to 0).
using EaseCurve = std::function<float(float)>;

// Progress of ease at time t; t outside 0..1 is clamped.
[[nodiscard]] float EvaluateEase(Ease ease, float t) noexcept;

// Overshoot of the Back family.
inline constexpr float kBackOvershoot = 1.70158f;

}  // namespace platform
