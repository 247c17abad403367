/*
 * Converts elapsed seconds to normalised time and starts or stops a motion around it, with
 * running_ guarding against a second Begin or End.
 */
#include "platform/animation/motion_track.h"

#include <algorithm>
#include <cmath>

namespace platform {

// The minimum length keeps the division in NormalisedTime away from zero.
MotionTrack::MotionTrack(std::unique_ptr<Motion> motion, float lengthSeconds, bool loop)
    : motion_(std::move(motion)), length_(std::max(lengthSeconds, 1e-4f)), loop_(loop) {}

float MotionTrack::NormalisedTime(float elapsedSeconds) const {
    const float passes = std::max(elapsedSeconds, 0.0f) / length_;
    if (!loop_) {
        return std::min(passes, 1.0f);
    }
    // 2.5 s of a 2 s loop gives 0.25; exactly 2 s wraps to 0.
    return passes - std::floor(passes);
}

void MotionTrack::Play(SceneObject& object, float elapsedSeconds) {
    if (!running_) {
        running_ = true;
        motion_->Begin(object);
    }
    motion_->Apply(object, NormalisedTime(elapsedSeconds));
}

void MotionTrack::Stop(SceneObject& object) {
    if (running_) {
        running_ = false;
        motion_->End(object);
    }
}

}  // namespace platform
