/*
 * Provides the steps of scroll motion: resistance past an end, a damped spring back and coasting.
 * The functions hold no state; the caller keeps the velocity between frames.
 */
#include "platform/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace platform {

float RubberBandOffset(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Bounded by one view size: with viewSize 400, a pull of 400 gives 1 - 1 / 1.55, about 0.355,
    // so some 142 units.
    const float pulled = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
    return std::copysign(pulled * viewSize, overStretch);
}

float SmoothDampTowards(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame cannot make
    // the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float CoastVelocity(float velocity, float decelerationRate, float deltaTime) {
    // The rate is per second, so the power makes it independent of frame length: 0.25 over 0.5 s
    // halves the velocity.
    velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), deltaTime);
    // Decay only nears zero, so speeds under one unit per second are cut to end the coasting.
    return std::fabs(velocity) < 1.0f ? 0.0f : velocity;
}

}  // namespace platform
