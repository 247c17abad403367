/*
 * Each call looks up the current engine's clock afresh and goes straight to it, so no time value
 * is kept here.
 */
#include "platform/scene/time.h"

#include "platform/scene/engine.h"

namespace platform {
namespace {
Clock& C() {
    return Engine::Current().clock();
}
}  // namespace

float Time::deltaTime() {
    const Clock& c = C();
    // During a physics step callers get the fixed step, so the same behaviour code suits both
    // kinds of update.
    return c.inPhysicsStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return C().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return C().fixedDeltaTime;
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::setTimeScale(float scale) {
    // Negative scales are stored as 0: time can stop but not run backward.
    C().timeScale = scale < 0.0f ? 0.0f : scale;
}
double Time::time() {
    const Clock& c = C();
    return c.inPhysicsStep ? c.fixedTime : c.time;
}
double Time::unscaledTime() {
    return C().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return C().realtimeSinceStartup;
}
int64_t Time::frameCount() {
    return C().frameCount;
}
int Time::targetFrameRate() {
    return C().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    C().targetFrameRate = fps;
}

}  // namespace platform
