/*
 * Turns a requested elapsed time into what a tween shows and which callbacks fire. Advance and
 * Complete both go through MoveTo, which clamps the time, starts the node once its delay has
 * passed, steps over each loop end crossed and finally finishes it. Derived classes supply
 * Startup, Render and BeginLoop. Callbacks may re-enter the node, so MoveTo checks phase and
 * elapsed time after them and gives up if either shows that another call took over.
 */
#include "platform/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace platform {
namespace {

// Float frame deltas summed in double land within this of a boundary; snap to the end.
constexpr double kEndSnapSeconds = 1e-6;

}  // namespace

TweenAttachments& TweenNode::attachments() {
    if (!attachments_) {
        attachments_ = std::make_unique<TweenAttachments>();
    }
    return *attachments_;
}

int TweenNode::loopCount() const noexcept {
    if (settings.loops < 0) {
        // An endless tween of zero length would never get anywhere, so it plays once.
        return duration_ > 0.0 ? -1 : 1;
    }
    return std::max(settings.loops, 1);
}

double TweenNode::totalDuration() const noexcept {
    const int loops = loopCount();
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return settings.delay + duration_ * loops;
}

float TweenNode::EasedProgress(int loop, double position) const {
    // A zero-length loop shows its end value and avoids dividing by zero.
    float t = duration_ > 0.0 ? static_cast<float>(position / duration_) : 1.0f;
    // Odd loops run backwards: a quarter of the way into loop 1, t is 0.75. The ease is applied
    // after this flip, so the way back retraces the same curve.
    if (settings.loopType == LoopType::Yoyo && (loop % 2) == 1) {
        t = 1.0f - t;
    }
    return settings.customEase ? settings.customEase(t) : EvaluateEase(settings.ease, t);
}

void TweenNode::MoveTo(double requested) {
    if (phase_ == Phase::Killed) {
        return;
    }
    if (target.gone()) {
        EndQuietly();
        return;
    }
    double total = totalDuration();
    double to = std::clamp(requested, 0.0, total);
    // Before the start an equal time must still go through, or a tween with no delay would not
    // start on a move to 0.
    if (started_ && to == elapsed_) {
        return;
    }
    const bool rewinding = to < elapsed_;
    elapsed_ = to;
    if (to < settings.delay) {
        if (started_ && rewinding) {
            completedLoops_ = 0;
            phase_ = Phase::Running;
            // Rewound into the delay, it shows the very start. It stays started, so Startup does
            // not run again.
            Render(0, 0.0, true);
        }
        return;
    }
    // A callback that kills or moves this tween ends this move.
    auto fire = [&](TweenCallback TweenCallbacks::*hook) {
        if (attachments_ && attachments_->callbacks.*hook) {
            (attachments_->callbacks.*hook)();
        }
        return phase_ != Phase::Killed && elapsed_ == to;
    };
    if (!started_) {
        started_ = true;
        phase_ = Phase::Running;
        Startup();
        total = totalDuration();  // a sequence settles its duration when it starts
        to = std::clamp(requested, 0.0, total);
        elapsed_ = to;
        if (!fire(&TweenCallbacks::onStart)) {
            return;
        }
    }
    // With an endless total the difference is infinite, so this never snaps.
    if (total - to < kEndSnapSeconds) {
        to = total;
        elapsed_ = to;
    }

    const bool finished = to >= total;
    int loopsDone = loopCount();
    double position = duration_;
    if (!finished) {
        const double t = to - settings.delay;
        // With delay 0.5 and 2 s loops, moving to 5.0 gives t = 4.5: two loops done and position
        // 0.5 in loop 2.
        loopsDone = t < duration_ ? 0 : static_cast<int>(std::floor(t / duration_));
        position = t - loopsDone * duration_;
    }
    if (rewinding) {
        completedLoops_ = loopsDone;
        phase_ = finished ? Phase::Finished : Phase::Running;
        // At the very end loopsDone is a count, so the last loop's index is one less.
        Render(finished ? loopsDone - 1 : loopsDone, position, true);
        return;
    }

    bool updateFired = false;
    // One long step may cross several loops; each shows its end and fires onStepComplete. On the
    // last, onUpdate comes first and onComplete follows.
    while (completedLoops_ < loopsDone) {
        Render(completedLoops_, duration_, false);
        if (phase_ == Phase::Killed || elapsed_ != to) {
            return;
        }
        ++completedLoops_;
        const bool last = finished && completedLoops_ == loopsDone;
        if (last) {
            updateFired = true;
            if (!fire(&TweenCallbacks::onUpdate)) {
                return;
            }
        }
        if (!fire(&TweenCallbacks::onStepComplete)) {
            return;
        }
        if (!last) {
            BeginLoop(completedLoops_);
        }
    }
    if (!finished) {
        Render(loopsDone, position, false);
        if (phase_ == Phase::Killed || elapsed_ != to) {
            return;
        }
    }
    if (!updateFired && !fire(&TweenCallbacks::onUpdate)) {
        return;
    }
    if (finished && phase_ != Phase::Finished) {
        phase_ = Phase::Finished;
        if (!fire(&TweenCallbacks::onComplete)) {
            return;
        }
        // A nested node stays Finished so that its sequence can still rewind it.
        if (!nested()) {
            Kill();
        }
    }
}

void TweenNode::Complete() {
    if (phase_ == Phase::Killed) {
        return;
    }
    if (nested()) {
        LogWarning("a tween inside a sequence completes with its sequence");
        return;
    }
    if (target.gone()) {
        EndQuietly();
        return;
    }
    if (loopCount() < 0) {
        // Makes the total finite: with 2 loops done, the count becomes 3 and the current loop is
        // the last.
        settings.loops = completedLoops_ + 1;
    }
    MoveTo(totalDuration());
}

void TweenNode::Kill(bool complete) {
    if (phase_ == Phase::Killed) {
        return;
    }
    if (nested()) {
        LogWarning("a tween inside a sequence is killed with its sequence");
        return;
    }
    if (target.gone()) {
        EndQuietly();
        return;
    }
    if (complete && phase_ != Phase::Finished) {
        Complete();  // kills the tween when it reaches the end
        // Complete can return with the tween still alive when a callback moved it, so the kill
        // then goes on below.
        if (phase_ == Phase::Killed) {
            return;
        }
    }
    // Set before onKill, so a Kill from inside that callback returns at once and it fires only
    // once.
    phase_ = Phase::Killed;
    if (attachments_ && attachments_->callbacks.onKill && !target.gone()) {
        attachments_->callbacks.onKill();
    }
}

void TweenNode::ApplyFrom(bool) {
    LogWarning("this kind of tween cannot start from a value");
}

}  // namespace platform
