#pragma once

#include <memory>

#include "platform/animation/motion.h"

namespace platform {

// A motion with its length and loop flag, and whether it is running. Begins the motion on its
// first Play and ends it on Stop, so Begin and End always pair.
class MotionTrack {
  public:
    MotionTrack(std::unique_ptr<Motion> motion, float lengthSeconds, bool loop);

    [[nodiscard]] float lengthSeconds() const noexcept { return length_; }
    [[nodiscard]] bool loop() const noexcept { return loop_; }
    [[nodiscard]] bool running() const noexcept { return running_; }

    // Poses object for elapsedSeconds into the motion (wrapped when looping, else held at the
    // end), beginning the motion first if it is not running.
    void Play(SceneObject& object, float elapsedSeconds);
    // Ends the motion if it runs.
    void Stop(SceneObject& object);
    [[nodiscard]] float NormalisedTime(float elapsedSeconds) const;

  private:
    std::unique_ptr<Motion> motion_;
    float length_;
    bool loop_;
    bool running_ = false;
};

}  // namespace platform
