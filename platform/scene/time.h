#pragma once

#include <cstdint>

namespace platform {

// Read access to the current engine's clock, for behaviour code (the engine owns the values).
class Time {
  public:
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float smoothDeltaTime();
    [[nodiscard]] static float fixedDeltaTime();
    [[nodiscard]] static float timeScale();
    static void setTimeScale(float scale);
    [[nodiscard]] static double time();
    [[nodiscard]] static double unscaledTime();
    [[nodiscard]] static double realtimeSinceStartup();
    [[nodiscard]] static int64_t frameCount();
    [[nodiscard]] static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

}  // namespace platform
