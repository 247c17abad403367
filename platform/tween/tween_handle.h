#pragma once

#include <memory>
#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_settings.h"

namespace platform {

class SceneObject;
class SequenceNode;
class TweenNode;

// Fluent options and controls shared by tween and sequence handles. A handle watches its
// tween without owning it: once the tween is gone (killed, finished, or its engine destroyed)
// every call does nothing and the queries answer false. Options count when set before the
// tween starts (its first advance after creation, or after its delay); a tween inside a
// sequence is driven by the sequence, so its kill, complete and pause do nothing.
template <class Self>
class TweenControls {
  public:
    Self& SetEase(Ease ease);
    Self& SetEase(EaseCurve curve);
    Self& SetDelay(float seconds);
    // count -1 loops forever (once inside a sequence); 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    Self& SetRelative(bool relative = true);
    // true: run on unscaled time, so a time scale of 0 does not freeze the tween.
    Self& SetUpdate(bool unscaledTime);
    Self& SetId(std::string id);
    Self& SetId(int id);
    // Binds the tween to a life: when it expires the tween ends with no further callbacks.
    Self& SetTarget(const LifeToken& life);
    Self& SetTarget(const SceneObject* object);
    // Shows the given end value now and tweens from it back to the current value.
    // relative: the given value is an offset from the current one.
    Self& From(bool relative = false);

    // A callback must not replace itself while it runs.
    Self& OnStart(TweenCallback callback);
    Self& OnUpdate(TweenCallback callback);
    Self& OnStepComplete(TweenCallback callback);
    Self& OnComplete(TweenCallback callback);
    Self& OnKill(TweenCallback callback);

    // Stops the tween where it is (or at its end when complete); OnKill fires.
    void Kill(bool complete = false);
    // Jumps to the end, firing the callbacks passed, then kills the tween.
    void Complete();
    void Pause();
    void Play();

    // Not killed nor finished.
    [[nodiscard]] bool IsActive() const;
    // Active and not paused.
    [[nodiscard]] bool IsPlaying() const;
    // Seconds of one loop, or of all loops (infinite when endless); the delay is not counted.
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    // For a routine: `co_await tween.WaitForEnd();` resumes once the tween is no longer active.
    [[nodiscard]] WaitUntil WaitForEnd() const;

  protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

    std::weak_ptr<TweenNode> node_;

  private:
    Self& self() noexcept { return static_cast<Self&>(*this); }
};

// A handle to one tween.
class TweenHandle : public TweenControls<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenNode> node) : TweenControls(std::move(node)) {}

  private:
    friend class SequenceHandle;
};

// A handle to a sequence: a timeline of tweens and callbacks that plays as one tween. Parts
// are added before the sequence starts; the sequence then owns them.
class SequenceHandle : public TweenControls<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceNode> node);

    // After everything added so far.
    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
    // Alongside the last tween, callback or interval added.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Moves everything added so far later.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(TweenCallback callback);
    SequenceHandle& InsertCallback(float atSeconds, TweenCallback callback);

    // This sequence as a part of another one.
    operator TweenHandle() const { return TweenHandle(node_); }

  private:
    [[nodiscard]] std::shared_ptr<SequenceNode> LockSequence() const;
};

extern template class TweenControls<TweenHandle>;
extern template class TweenControls<SequenceHandle>;

}  // namespace platform
