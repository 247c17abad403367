#pragma once

#include <cstdint>
#include <memory>

#include "platform/tween/tween_settings.h"
#include "platform/tween/tween_target.h"

namespace platform {

class SequenceNode;

// One piece of animation time: a single tween or a sequence of them. What it shows is a pure
// function of its elapsed time (delay included), so a sequence can move it forwards and back;
// callbacks fire only on the way forward. Phases: Waiting (not started), Running, Finished
// (a nested node may be rewound to Running), Killed (a root is then removed by the system).
class TweenNode {
  public:
    enum class Phase : std::uint8_t { Waiting, Running, Finished, Killed };

    TweenNode() = default;
    explicit TweenNode(double loopSeconds) : duration_(loopSeconds > 0.0 ? loopSeconds : 0.0) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    TweenSettings settings;
    TweenTarget target;
    // Created on first use.
    [[nodiscard]] TweenAttachments& attachments();
    [[nodiscard]] const TweenAttachments* attachmentsIfAny() const noexcept {
        return attachments_.get();
    }

    // --- time ---
    // One loop, in seconds.
    [[nodiscard]] double loopDuration() const noexcept { return duration_; }
    // Loops to play: endless is -1, and a zero-length tween plays once.
    [[nodiscard]] int loopCount() const noexcept;
    // Delay plus every loop; infinite for endless loops.
    [[nodiscard]] double totalDuration() const noexcept;
    [[nodiscard]] double elapsed() const noexcept { return elapsed_; }
    [[nodiscard]] int completedLoops() const noexcept { return completedLoops_; }

    // Advances by seconds of this tween's own time.
    void Advance(double seconds) { MoveTo(elapsed_ + seconds); }
    // Moves to elapsed seconds since the start, delay included, clamped to the total. Forward,
    // it starts the tween once the delay has passed and fires the callbacks crossed; backward,
    // it only shows the state. A tween whose target is gone ends quietly instead.
    void MoveTo(double elapsed);

    // --- life cycle ---
    [[nodiscard]] Phase phase() const noexcept { return phase_; }
    [[nodiscard]] bool killed() const noexcept { return phase_ == Phase::Killed; }
    [[nodiscard]] bool started() const noexcept { return started_; }
    [[nodiscard]] bool paused() const noexcept { return paused_; }
    void SetPaused(bool paused) noexcept { paused_ = paused; }
    // Owned and driven by a sequence; its own controls (kill, complete, pause) do nothing.
    [[nodiscard]] bool nested() const noexcept { return parent_ != nullptr; }
    [[nodiscard]] SequenceNode* parent() const noexcept { return parent_; }
    // Jumps to the end, firing the callbacks on the way, then kills the tween. An endless
    // tween ends its current loop.
    void Complete();
    // Stops the tween where it is (at its end when complete is true); OnKill fires once.
    void Kill(bool complete = false);
    // Stops the tween without any callback, because its target is gone.
    void EndQuietly() noexcept { phase_ = Phase::Killed; }

    // Makes the given end value the start and the current value the end, showing the start
    // at once. relative: the given value is an offset from the current one. Paths and
    // oscillations cannot; they log a warning.
    virtual void ApplyFrom(bool relative);
    // Brings a sequence's duration up to date with options changed on its parts.
    virtual void RefreshDuration() {}

  protected:
    // Reads the start values; called once, when the delay has passed.
    virtual void Startup() {}
    // Shows the state at position seconds into loop (0-based). While rewinding, a sequence
    // fires none of its callbacks.
    virtual void Render(int loop, double position, bool rewinding) = 0;
    // A new loop (index >= 1) begins after the previous one ended.
    virtual void BeginLoop(int) {}

    // Eased progress at position seconds into loop; the backward legs of a yoyo run 1 to 0.
    [[nodiscard]] float EasedProgress(int loop, double position) const;
    // How many whole changes an Incremental loop adds to the start value (0 otherwise).
    [[nodiscard]] int IncrementCycle(int loop) const noexcept {
        return settings.loopType == LoopType::Incremental ? loop : 0;
    }
    void SetLoopDuration(double seconds) noexcept { duration_ = seconds > 0.0 ? seconds : 0.0; }

  private:
    friend class SequenceNode;

    double duration_ = 0.0;
    double elapsed_ = 0.0;
    int completedLoops_ = 0;
    Phase phase_ = Phase::Waiting;
    bool started_ = false;
    bool paused_ = false;
    SequenceNode* parent_ = nullptr;
    std::unique_ptr<TweenAttachments> attachments_;
};

}  // namespace platform
