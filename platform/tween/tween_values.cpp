/*
 * Creates tweens that are not tied to a scene object: values reached through a getter and setter,
 * plain delays, and sequences. Each node is queued with the tween system as soon as it is built,
 * and the caller keeps a handle to it. None is given a target here, so the end of an object's life
 * does not stop them by itself.
 */
#include "platform/tween/tween.h"

#include <memory>
#include <utility>

#include "platform/tween/function_property.h"
#include "platform/tween/interval_node.h"
#include "platform/tween/sequence_node.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/value_tweener.h"

// Tweens of any value, delays and sequences.
namespace platform {
namespace {

// With no target bound, target.gone() stays false, so whatever the getter and setter capture must
// stay valid until the tween ends or is killed.
template <class T>
TweenHandle LaunchFunctionTween(TweenGetter<T> getter, TweenSetter<T> setter, const T& to,
                                float duration) {
    auto node = std::make_shared<ValueTweener<T, FunctionProperty<T>>>(
        FunctionProperty<T>{std::move(getter), std::move(setter)}, to, duration);
    TweenHandle handle(node);
    Tween::System().Add(std::move(node));
    return handle;
}

}  // namespace

TweenHandle Tween::ValueTo(TweenGetter<float> getter, TweenSetter<float> setter, float to,
                           float duration) {
    return LaunchFunctionTween(std::move(getter), std::move(setter), to, duration);
}
TweenHandle Tween::ValueTo(TweenGetter<glm::vec2> getter, TweenSetter<glm::vec2> setter,
                           const glm::vec2& to, float duration) {
    return LaunchFunctionTween(std::move(getter), std::move(setter), to, duration);
}
TweenHandle Tween::ValueTo(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                           const glm::vec3& to, float duration) {
    return LaunchFunctionTween(std::move(getter), std::move(setter), to, duration);
}
TweenHandle Tween::ValueTo(TweenGetter<Color> getter, TweenSetter<Color> setter, const Color& to,
                           float duration) {
    return LaunchFunctionTween(std::move(getter), std::move(setter), to, duration);
}

// The end value is passed on as given, with no clamp to 0..1.
TweenHandle Tween::Fade(TweenGetter<float> getAlpha, TweenSetter<float> setAlpha, float to,
                        float duration) {
    return To<float>(std::move(getAlpha), std::move(setAlpha), to, duration);
}

TweenHandle Tween::FillAmount(TweenGetter<float> getFill, TweenSetter<float> setFill, float to,
                              float duration) {
    return To<float>(std::move(getFill), std::move(setFill), to, duration);
}

// The callback is stored before the node is queued. Time is scaled by default, so a time scale of
// 0 holds the delay. The first tween phase counts its whole frame: 0.05 seconds at 0.02 per frame
// ends in the third phase.
TweenHandle Tween::Delay(float seconds, TweenCallback onComplete) {
    auto node = std::make_shared<IntervalNode>(seconds);
    node->attachments().callbacks.onComplete = std::move(onComplete);
    TweenHandle handle(node);
    System().Add(std::move(node));
    return handle;
}

// Queued while still empty. Tweens put into it were queued by their own factory calls too; once
// nested, they fail IsLiveRoot and the system drops them from its root list.
SequenceHandle Tween::Sequence() {
    auto node = std::make_shared<SequenceNode>();
    SequenceHandle handle(node);
    System().Add(std::move(node));
    return handle;
}

}  // namespace platform
