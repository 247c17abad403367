/*
 * Forwards each call on a handle to the node it watches. A method locks the weak pointer for the
 * length of the call and skips its work when the node is gone. Option setters only store values in
 * the node's settings or attachments, which the node reads later as it moves, and then return the
 * concrete handle so that calls chain. From, Kill and Complete act on the node at once. Sequence
 * methods lock both the sequence and the part, then pass the part's node on.
 */
#include "platform/tween/tween_handle.h"

#include <limits>

#include "platform/scene/scene_object.h"
#include "platform/tween/sequence_node.h"
#include "platform/tween/tween_node.h"

namespace platform {

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (auto node = node_.lock()) {
        node->settings.ease = ease;
        // EasedProgress prefers a custom curve to the named ease, so a curve set earlier has to be
        // cleared or it would still win.
        node->settings.customEase = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(EaseCurve curve) {
    if (auto node = node_.lock()) {
        // The named ease stays stored underneath; an empty curve brings it back.
        node->settings.customEase = std::move(curve);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto node = node_.lock()) {
        // Written as a test for greater than zero so that NaN becomes 0 as well as negative
        // delays.
        node->settings.delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (auto node = node_.lock()) {
        // Every negative count becomes the single endless value: -5 gives -1, 0 gives 1, and 3
        // stays 3.
        node->settings.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        node->settings.loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    if (auto node = node_.lock()) {
        node->settings.relative = relative;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaledTime) {
    if (auto node = node_.lock()) {
        node->settings.unscaledTime = unscaledTime;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(std::string id) {
    if (auto node = node_.lock()) {
        // Text and number share one id slot, so setting either kind replaces the other.
        node->attachments().id = std::move(id);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(int id) {
    if (auto node = node_.lock()) {
        node->attachments().id = id;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const LifeToken& life) {
    if (auto node = node_.lock()) {
        node->target.Bind(life);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const SceneObject* object) {
    if (auto node = node_.lock()) {
        if (object) {
            node->target.Bind(*object);
        } else {
            // A null object still rebinds, with an empty token, instead of leaving the call
            // without effect.
            node->target.Bind(LifeToken{});
        }
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::From(bool relative) {
    // Unlike the other options this acts immediately, swapping start and end. It has to come
    // before Startup reads the start values, and it must not reach into a target that has already
    // gone.
    if (auto node = node_.lock(); node && !node->started() && !node->target.gone()) {
        node->ApplyFrom(relative);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStart(TweenCallback callback) {
    if (auto node = node_.lock()) {
        // One callback is kept per hook, so a second call replaces the first.
        node->attachments().callbacks.onStart = std::move(callback);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(TweenCallback callback) {
    if (auto node = node_.lock()) {
        node->attachments().callbacks.onUpdate = std::move(callback);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(TweenCallback callback) {
    if (auto node = node_.lock()) {
        node->attachments().callbacks.onStepComplete = std::move(callback);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(TweenCallback callback) {
    if (auto node = node_.lock()) {
        node->attachments().callbacks.onComplete = std::move(callback);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnKill(TweenCallback callback) {
    if (auto node = node_.lock()) {
        node->attachments().callbacks.onKill = std::move(callback);
    }
    return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (auto node = node_.lock()) {
        // The local shared pointer keeps the node alive through the callbacks fired here, even if
        // its owner drops it meanwhile.
        node->Kill(complete);
    }
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (auto node = node_.lock()) {
        node->Complete();
    }
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (auto node = node_.lock()) {
        // Only sets a flag. MoveTo does not look at it, so Complete on a paused tween still runs
        // to the end.
        node->SetPaused(true);
    }
}

template <class Self>
void TweenControls<Self>::Play() {
    if (auto node = node_.lock()) {
        node->SetPaused(false);
    }
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    const auto node = node_.lock();
    // A dead target counts as inactive even before the node notices and changes phase. The phase
    // turns Finished before onComplete fires, so the answer is already false inside that callback.
    return node && !node->target.gone() && node->phase() != TweenNode::Phase::Killed &&
           node->phase() != TweenNode::Phase::Finished;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const auto node = node_.lock();
    // An expired weak pointer stays expired, so when IsActive answers true the pointer locked just
    // before it is non-null.
    return IsActive() && !node->paused();
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const auto node = node_.lock();
    if (!node) {
        return 0.0f;
    }
    // A sequence's length depends on its parts, whose options may have changed since they were
    // added.
    node->RefreshDuration();
    const double loop = node->loopDuration();
    if (!includeLoops) {
        return static_cast<float>(loop);
    }
    const int loops = node->loopCount();
    // A 0.5 s loop played 3 times gives 1.5. An endless tween of zero length has a loop count of
    // 1, so it gives 0 rather than infinity.
    return loops < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(loop * loops);
}

template <class Self>
WaitUntil TweenControls<Self>::WaitForEnd() const {
    // The condition holds its own copy of the handle, so it can outlive this one, and being weak
    // it does not keep the tween alive.
    return WaitUntil([handle = static_cast<const Self&>(*this)] { return !handle.IsActive(); });
}

// The member templates are defined in this source file, and the header declares these
// instantiations extern. Another handle type needs its own line here and there, or its calls will
// not link.
template class TweenControls<TweenHandle>;
template class TweenControls<SequenceHandle>;

// Converts to the base node type here, where SequenceNode is a complete type. An expired pointer
// locks to null and gives an empty handle.
SequenceHandle::SequenceHandle(std::weak_ptr<SequenceNode> node)
    : TweenControls(std::weak_ptr<TweenNode>(node.lock())) {}

std::shared_ptr<SequenceNode> SequenceHandle::LockSequence() const {
    // The unchecked cast relies on the constructors: a SequenceHandle is either empty or made from
    // a SequenceNode. Null stays null.
    return std::static_pointer_cast<SequenceNode>(node_.lock());
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (auto sequence = LockSequence()) {
        // Append's false for a part that cannot be nested is dropped here, and the chain carries
        // on.
        sequence->Append(tween.node_.lock());
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
    if (auto sequence = LockSequence()) {
        sequence->Insert(atSeconds, tween.node_.lock());
    }
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto sequence = LockSequence()) {
        // If the last part went in at 1.0 s, this one starts at 1.0 s too, not at that part's end.
        sequence->Join(tween.node_.lock());
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto sequence = LockSequence()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto sequence = LockSequence()) {
        sequence->PrependInterval(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    if (auto sequence = LockSequence()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, TweenCallback callback) {
    if (auto sequence = LockSequence()) {
        sequence->InsertCallback(atSeconds, std::move(callback));
    }
    return *this;
}

}  // namespace platform
