/*
 * Turns normalised time into eased progress through a table with one plain function per Ease
 * value. EvaluateEase settles both ends itself and looks up the rest, so the formulas need not be
 * exact at 0 and 1. Several Out and InOut curves are made by mirroring or halving the matching In
 * or Out curve, so a change to one of those changes its relatives too.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Linear(float t) {
    return t;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2.0f);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

// In, Out and InOut of t^power.
template <int Power>
float InPower(float t) {
    float v = 1.0f;
    for (int i = 0; i < Power; ++i) {
        v *= t;
    }
    return v;
}
template <int Power>
float OutPower(float t) {
    // In turned half round: for Power 2, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - InPower<Power>(1.0f - t);
}
template <int Power>
float InOutPower(float t) {
    // Each half is the In curve at double speed and half height, so they meet at 0.5. For Power 2,
    // t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? InPower<Power>(2.0f * t) / 2.0f
                    : 1.0f - InPower<Power>(2.0f - 2.0f * t) / 2.0f;
}

float InExpo(float t) {
    // The formula alone gives 2^-10, about 0.001, at t = 0.
    return t == 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
    return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
}

float InCirc(float t) {
    // A t above 1 would put a negative number under the root.
    return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float InOutCirc(float t) {
    const float u = 2.0f * t;
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - u * u)) / 2.0f
                    : (std::sqrt(1.0f - (2.0f - u) * (2.0f - u)) + 1.0f) / 2.0f;
}

// A sine of period 0.3 (0.45 for InOut) under an exponential envelope.
constexpr float kElasticFrequency = 2.0f * kPi / 3.0f;
// The phase advances by 20t, so one period is 4.5 / 20 = 0.225 of the whole time, which is 0.45 of
// a half.
constexpr float kElasticInOutFrequency = 2.0f * kPi / 4.5f;
float InElastic(float t) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    // The 10.75 makes the sine's angle -pi / 2 at t = 1, so the product reaches exactly the end
    // value 1.
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticFrequency);
}
float OutElastic(float t) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticFrequency) + 1.0f;
}
float InOutElastic(float t) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    // At t = 0.5 the angle is -pi / 2 and the wave -1, so both branches give 0.5.
    const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutFrequency);
    return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave / 2.0f
                    : std::exp2(10.0f - 20.0f * t) * wave / 2.0f + 1.0f;
}

float InBack(float t) {
    constexpr float c = kBackOvershoot;
    // Negative until t = c / (c + 1), about 0.63, then climbs to 1.
    return (c + 1.0f) * t * t * t - c * t * t;
}
float OutBack(float t) {
    return 1.0f - InBack(1.0f - t);
}
float InOutBack(float t) {
    // The InOut overshoot is scaled so each half overshoots as far as In and Out do.
    constexpr float c = kBackOvershoot * 1.525f;
    const float u = 2.0f * t;
    if (t < 0.5f) {
        return u * u * ((c + 1.0f) * u - c) / 2.0f;
    }
    const float v = u - 2.0f;
    return (v * v * ((c + 1.0f) * v + c) + 2.0f) / 2.0f;
}

// Four parabolic arcs of decreasing height, the last landing at t = 1.
float OutBounce(float t) {
    // k is d squared, so the first arc reaches 1 at t = 1 / d.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return k * t * t;
    }
    if (t < 2.0f / d) {
        // Centres t on the middle of the arc. At its edges t is 0.5 / d away, adding 0.25 to 0.75,
        // so neighbouring arcs join at 1; the later arcs work the same way.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                    : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

using EaseFunction = float (*)(float);

// Indexed by Ease; the order must match the enumeration.
constexpr std::array<EaseFunction, kEaseCount> kEaseTable = {
    Linear,        InSine,     OutSine,     InOutSine,     InPower<2>, OutPower<2>,
    InOutPower<2>, InPower<3>, OutPower<3>, InOutPower<3>, InPower<4>, OutPower<4>,
    InOutPower<4>, InPower<5>, OutPower<5>, InOutPower<5>, InExpo,     OutExpo,
    InOutExpo,     InCirc,     OutCirc,     InOutCirc,     InElastic,  OutElastic,
    InOutElastic,  InBack,     OutBack,     InOutBack,     InBounce,   OutBounce,
    InOutBounce,
};

}  // namespace

float EvaluateEase(Ease ease, float t) noexcept {
    // Exact ends, whatever rounding a formula does near them.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const auto index = static_cast<size_t>(ease);
    // A value beyond the table plays as linear instead of reading past the end.
    return index < kEaseTable.size() ? kEaseTable[index](t) : t;
}

}  // namespace platform
