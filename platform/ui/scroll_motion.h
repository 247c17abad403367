#pragma once

namespace platform {

// The pure arithmetic of a scrolling list's movement, in canvas units and seconds.

// How far content dragged overStretch beyond its end actually moves: less and less the
// further it goes, never beyond one viewSize.
[[nodiscard]] float RubberBandOffset(float overStretch, float viewSize);

// A critically damped approach of current to target within about smoothTime seconds;
// velocity carries over between calls.
[[nodiscard]] float SmoothDampTowards(float current, float target, float& velocity,
                                      float smoothTime, float deltaTime);

// Velocity after coasting deltaTime seconds: decelerationRate is the fraction kept per second.
[[nodiscard]] float CoastVelocity(float velocity, float decelerationRate, float deltaTime);

}  // namespace platform
