#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween_node.h"

namespace platform {

// Tweens and callbacks laid out on one timeline that the sequence's loop time (eased as a
// whole) plays through. Each part sees the timeline minus its start as its own elapsed time
// (its delay and loops included; endless loops count once). Going forward, parts are moved in
// start order and a callback fires when the playhead passes its time; going back (the second
// leg of a yoyo) in reverse order, firing callbacks passed on the way back. A restart loop
// rewinds every part to its start. Parts are owned by the sequence.
class SequenceNode final : public TweenNode {
  public:
    SequenceNode();
    ~SequenceNode() override;

    // Where the next Append goes: the end of everything added so far.
    [[nodiscard]] double appendTime() const;

    // Parts are added before the sequence starts. Answers false (and adds nothing) when part
    // cannot be nested: it has started, is killed, is nested already, or holds this sequence.
    bool Insert(double at, std::shared_ptr<TweenNode> part);
    bool Append(std::shared_ptr<TweenNode> part) { return Insert(appendTime(), std::move(part)); }
    // At the start time of the last part, callback or interval added.
    bool Join(std::shared_ptr<TweenNode> part) { return Insert(lastAddedAt_, std::move(part)); }
    void InsertCallback(double at, TweenCallback callback);
    void AppendCallback(TweenCallback callback) {
        InsertCallback(appendTime(), std::move(callback));
    }
    void AppendInterval(double seconds);
    // Moves everything added so far later by seconds.
    void PrependInterval(double seconds);

    void RefreshDuration() override;

  protected:
    void Startup() override;
    void Render(int loop, double position, bool rewinding) override;
    void BeginLoop(int loop) override;

  private:
    struct Part {
        double at;
        std::shared_ptr<TweenNode> node;  // or, when empty, a callback
        TweenCallback callback;
    };

    void AddPart(Part part);
    // Moves the playhead to time (seconds on the timeline), moving parts and firing callbacks.
    void MovePlayhead(double time, bool fireCallbacks);
    void MovePart(Part& part, double time);
    [[nodiscard]] bool IsSelfOrAncestor(const TweenNode* node) const noexcept;
    [[nodiscard]] bool interrupted(double expectedPlayhead) const noexcept;

    // Before the timeline's start, so that callbacks at time 0 fire on the way in.
    static constexpr double kBeforeStart = -1.0;

    std::vector<Part> parts_;  // in start order; parts at the same time in the order added
    double lastAddedAt_ = 0.0;
    double intervalEnd_ = 0.0;
    double playhead_ = kBeforeStart;
};

}  // namespace platform
