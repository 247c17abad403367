#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/scene/handle.h"
#include "platform/tween/ease.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/value_math.h"

namespace platform {

class SceneObject;
class TweenSystem;

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;

// Creates tweens in the current engine's TweenSystem. Every tween plays at once (after its
// delay), captures its start value when it starts, and is removed when it ends. Tweens on a
// scene object are bound to it: when the object is destroyed they end with no callbacks.
//
//   Tween::Move(card, slot, 0.35f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//
// Durations are seconds of scaled time unless SetUpdate(true). Default ease: OutQuad (shakes
// and punches: Linear). A null object gives a handle that does nothing. Tweens with no target
// outlive scene loads, so bind any whose callbacks reach into scene objects.
class Tween {
  public:
    [[nodiscard]] static TweenSystem& System();

    // --- position: world, or local to the parent; whole or one axis ---
    static TweenHandle Move(SceneObject* object, const glm::vec3& to, float duration);
    static TweenHandle MoveX(SceneObject* object, float to, float duration);
    static TweenHandle MoveY(SceneObject* object, float to, float duration);
    static TweenHandle MoveZ(SceneObject* object, float to, float duration);
    static TweenHandle LocalMove(SceneObject* object, const glm::vec3& to, float duration);
    static TweenHandle LocalMoveX(SceneObject* object, float to, float duration);
    static TweenHandle LocalMoveY(SceneObject* object, float to, float duration);
    static TweenHandle LocalMoveZ(SceneObject* object, float to, float duration);

    // --- rotation: to Euler degrees (relative: by them), or by an angle about an axis ---
    static TweenHandle Rotate(SceneObject* object, const glm::vec3& toDegrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle Rotate(SceneObject* object, const glm::quat& to, float duration);
    static TweenHandle LocalRotate(SceneObject* object, const glm::vec3& toDegrees, float duration,
                                   RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(SceneObject* object, const glm::quat& to, float duration);
    // Turns about a world axis, from the rotation at the start.
    static TweenHandle RotateBy(SceneObject* object, const glm::vec3& worldAxis, float degrees,
                                float duration);
    // Turns about an axis of the object's own frame, from the rotation at the start.
    static TweenHandle LocalRotateBy(SceneObject* object, const glm::vec3& localAxis, float degrees,
                                     float duration);

    // --- local scale ---
    static TweenHandle Scale(SceneObject* object, const glm::vec3& to, float duration);
    static TweenHandle Scale(SceneObject* object, float uniform, float duration);
    static TweenHandle ScaleX(SceneObject* object, float to, float duration);
    static TweenHandle ScaleY(SceneObject* object, float to, float duration);
    static TweenHandle ScaleZ(SceneObject* object, float to, float duration);

    // --- path: from the start position through world waypoints at constant speed ---
    // lookAhead (a fraction of the path's length, e.g. 0.01) turns the object to face along it.
    static TweenHandle Path(SceneObject* object, std::vector<glm::vec3> waypoints, float duration,
                            std::optional<float> lookAhead = std::nullopt);

    // --- shakes (local values; rotation strength in degrees) ---
    // vibrato: shakes per second; randomness: degrees (0..180) each shake may turn from
    // straight back; fadeOut: shrink to nothing. Ends exactly at the start value.
    static TweenHandle ShakePosition(SceneObject* object, float duration, const glm::vec3& strength,
                                     int vibrato = 10, float randomness = 90.0f,
                                     bool fadeOut = true);
    static TweenHandle ShakeRotation(SceneObject* object, float duration,
                                     const glm::vec3& strengthDegrees, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeScale(SceneObject* object, float duration, const glm::vec3& strength,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // --- punches: out by punch and back, swinging vibrato times per second; elasticity
    // (0..1) is how far each swing goes past the start. Ends exactly at the start value ---
    static TweenHandle PunchPosition(SceneObject* object, const glm::vec3& punch, float duration,
                                     int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchRotation(SceneObject* object, const glm::vec3& punchDegrees,
                                     float duration, int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchScale(SceneObject* object, const glm::vec3& punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);

    // --- any value: float, glm::vec2, glm::vec3 or Color through a getter and setter ---
    // Unbound: call SetTarget(owner's life token) when the getter or setter reaches into an
    // object that may die first.
    template <class T>
    static TweenHandle To(TweenGetter<std::type_identity_t<T>> getter,
                          TweenSetter<std::type_identity_t<T>> setter, const T& to,
                          float duration) {
        static_assert(kTweenable<T>, "tweenable values: float, glm::vec2, glm::vec3, Color");
        return ValueTo(std::move(getter), std::move(setter), to, duration);
    }
    // An alpha from 0 (clear) to 1 (opaque).
    static TweenHandle Fade(TweenGetter<float> getAlpha, TweenSetter<float> setAlpha, float to,
                            float duration);
    // A fill amount from 0 (empty) to 1 (full).
    static TweenHandle FillAmount(TweenGetter<float> getFill, TweenSetter<float> setFill, float to,
                                  float duration);

    // --- time ---
    // Waits, then fires onComplete.
    static TweenHandle Delay(float seconds, TweenCallback onComplete = {});
    // An empty sequence that starts at the next tween phase; fill it before then.
    static SequenceHandle Sequence();

    // --- killing root tweens (parts of sequences go with their sequence) ---
    static int Kill(const SceneObject* target, bool complete = false);
    static int Kill(const LifeToken& target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillById(int id, bool complete = false);
    static int KillAll(bool complete = false);
    [[nodiscard]] static bool IsTweening(const SceneObject* target);

  private:
    static TweenHandle ValueTo(TweenGetter<float> getter, TweenSetter<float> setter, float to,
                               float duration);
    static TweenHandle ValueTo(TweenGetter<glm::vec2> getter, TweenSetter<glm::vec2> setter,
                               const glm::vec2& to, float duration);
    static TweenHandle ValueTo(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                               const glm::vec3& to, float duration);
    static TweenHandle ValueTo(TweenGetter<Color> getter, TweenSetter<Color> setter,
                               const Color& to, float duration);
};

}  // namespace platform
