#pragma once

#include <cstdint>

namespace platform {

// The engine's clock. Scaled time stops when timeScale is 0; unscaled and real time never do.
struct Clock {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // scaled seconds of the current frame
    float unscaledDeltaTime = 0.0f;  // real seconds of the current frame
    float smoothDeltaTime = 0.0f;    // scaled delta smoothed over recent frames
    float fixedDeltaTime = 0.02f;    // the physics step, in scaled seconds
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;  // scaled seconds since start (fixedTime while inside a physics step)
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;

    // Advances one frame by realDelta seconds of real time.
    void BeginFrame(double realDelta) {
        unscaledDeltaTime = static_cast<float>(realDelta);
        realtimeSinceStartup += realDelta;
        unscaledTime += realDelta;
        const float clamped =
            unscaledDeltaTime > maximumDeltaTime ? maximumDeltaTime : unscaledDeltaTime;
        deltaTime = clamped * timeScale;
        smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime * 0.8f + deltaTime * 0.2f;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace platform
