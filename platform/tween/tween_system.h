#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/engine_system.h"
#include "platform/tween/tween_node.h"

namespace platform {

// Runs the engine's tweens in the frame's tween phase (after routines and delayed calls,
// before the after-tick hooks). A new tween joins at the next tween phase and advances by
// that whole frame, so one created in a frame tick moves in the same frame; one created
// during the tween phase (in a callback) waits for the next frame. Killed and finished
// tweens are dropped as the phase walks past them and additions wait, so callbacks may add
// and kill tweens freely. Advancing allocates nothing.
class TweenSystem final : public EngineSystem {
  public:
    TweenSystem() = default;
    ~TweenSystem() override = default;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Animate() override;

    // Takes a new root tween; it starts playing at the next tween phase.
    void Add(std::shared_ptr<TweenNode> tween);

    // Kills every root tween (not yet killed) that matches; answers how many were killed.
    int KillWhere(const std::function<bool(const TweenNode&)>& matches, bool complete);
    int KillAll(bool complete) {
        return KillWhere([](const TweenNode&) { return true; }, complete);
    }
    // Root tweens neither killed nor nested, waiting or playing.
    [[nodiscard]] size_t liveCount() const;
    [[nodiscard]] bool AnyWhere(const std::function<bool(const TweenNode&)>& matches) const;

  private:
    void JoinWaiting();

    std::vector<std::shared_ptr<TweenNode>> running_;
    std::vector<std::shared_ptr<TweenNode>> joining_;
};

}  // namespace platform
