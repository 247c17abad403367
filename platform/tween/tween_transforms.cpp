/*
 * Builds the tweens that move, turn, scale, shake and punch scene objects. Each call picks a
 * property or tweener type and hands it to a launch helper, or does that step itself for paths. A
 * null object is logged and yields a default-built handle. Otherwise the node goes through Launch,
 * which binds it to the object and queues it with the tween system, so it first advances in the
 * next tween phase. Calls that differ only in space, axis or channel share one helper and differ
 * in the arguments they pass.
 */
#include "platform/tween/tween.h"

#include <memory>
#include <utility>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/tween/offset_tweener.h"
#include "platform/tween/oscillation.h"
#include "platform/tween/path_tweener.h"
#include "platform/tween/rotation_tweener.h"
#include "platform/tween/transform_properties.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/value_tweener.h"

// Tweens of scene objects' transforms; each is bound to its object's life.
namespace platform {
namespace {

// Lets a launcher leave before it dereferences the null object, while its caller still gets a
// handle to return.
TweenHandle Missing() {
    LogError("a transform tween needs an object");
    return {};
}

// Binding comes before Add so that the system can tell when the object dies, even while the tween
// is still waiting or time stands still: Animate asks target.gone() on frames whose delta is 0
// too, and then ends the tween quietly.
TweenHandle Launch(std::shared_ptr<TweenNode> node, const SceneObject& object) {
    node->target.Bind(object);
    // Made before the move below, which leaves node empty.
    TweenHandle handle(node);
    Tween::System().Add(std::move(node));
    return handle;
}

// T is deduced from the end value and must be the type that Property reads and writes. Callers
// wrap the pointer in the property before the null check runs, so building a property must not
// touch the object. ValueTweener only stores it, and first reads through it in Startup or
// ApplyFrom.
template <class Property, class T>
TweenHandle LaunchValue(SceneObject* object, const Property& property, const T& to,
                        float duration) {
    if (!object) {
        return Missing();
    }
    return Launch(std::make_shared<ValueTweener<T, Property>>(property, to, duration), *object);
}

// Whole has to be named by the caller, since no argument reveals it. T becomes float here, so the
// tweener blends a single number; axis is 0, 1 or 2 for x, y and z.
template <class Whole>
TweenHandle LaunchAxis(SceneObject* object, int axis, float to, float duration) {
    return LaunchValue(object, AxisProperty<Whole>{Whole{object}, axis}, to, duration);
}

// The world flag travels inside RotationProperty, so one tweener type serves both spaces.
TweenHandle LaunchRotation(SceneObject* object, bool world, const glm::vec3& toDegrees,
                           float duration, RotateMode mode) {
    if (!object) {
        return Missing();
    }
    return Launch(std::make_shared<RotationTweener>(RotationProperty{object, world}, toDegrees,
                                                    duration, mode),
                  *object);
}

// Takes no RotateMode: a quaternion gives an end orientation and cannot say how many turns lead to
// it.
TweenHandle LaunchRotation(SceneObject* object, bool world, const glm::quat& to, float duration) {
    if (!object) {
        return Missing();
    }
    return Launch(std::make_shared<RotationTweener>(RotationProperty{object, world}, to, duration),
                  *object);
}

// Describes the turn by axis and amount instead of an end orientation, so it needs neither a
// RotationProperty nor a mode.
TweenHandle LaunchAxisTurn(SceneObject* object, bool worldAxis, const glm::vec3& axis,
                           float degrees, float duration) {
    if (!object) {
        return Missing();
    }
    return Launch(std::make_shared<AxisRotationTweener>(object, worldAxis, axis, degrees, duration),
                  *object);
}

// The ease is set before Launch queues the node, replacing the OutQuad that TweenSettings starts
// with. The waypoints arrive already computed, because arguments are evaluated before the null
// check, and are moved into the node.
TweenHandle LaunchOffsets(SceneObject* object, OffsetChannel channel, OffsetWaypoints waypoints,
                          float duration) {
    if (!object) {
        return Missing();
    }
    auto node = std::make_shared<OffsetTweener>(object, channel, std::move(waypoints), duration);
    node->settings.ease = Ease::Linear;  // the waypoints already shape the motion
    return Launch(std::move(node), *object);
}

}  // namespace

// Looked up on every call and not cached, so a tween joins whichever engine is current at that
// moment.
TweenSystem& Tween::System() {
    return Engine::Current().System<TweenSystem>();
}

// The start position is read when the tween starts, not here, so movement during a delay counts.
// With settings.relative the end becomes an offset: an object at x = 2 sent to x = 3 ends at 5.
TweenHandle Tween::Move(SceneObject* object, const glm::vec3& to, float duration) {
    return LaunchValue(object, WorldPositionProperty{object}, to, duration);
}
// Passes a float where Move passes a vector, so only the x value is blended.
TweenHandle Tween::MoveX(SceneObject* object, float to, float duration) {
    return LaunchAxis<WorldPositionProperty>(object, 0, to, duration);
}
TweenHandle Tween::MoveY(SceneObject* object, float to, float duration) {
    return LaunchAxis<WorldPositionProperty>(object, 1, to, duration);
}
TweenHandle Tween::MoveZ(SceneObject* object, float to, float duration) {
    return LaunchAxis<WorldPositionProperty>(object, 2, to, duration);
}
TweenHandle Tween::LocalMove(SceneObject* object, const glm::vec3& to, float duration) {
    return LaunchValue(object, LocalPositionProperty{object}, to, duration);
}
TweenHandle Tween::LocalMoveX(SceneObject* object, float to, float duration) {
    return LaunchAxis<LocalPositionProperty>(object, 0, to, duration);
}
TweenHandle Tween::LocalMoveY(SceneObject* object, float to, float duration) {
    return LaunchAxis<LocalPositionProperty>(object, 1, to, duration);
}
TweenHandle Tween::LocalMoveZ(SceneObject* object, float to, float duration) {
    return LaunchAxis<LocalPositionProperty>(object, 2, to, duration);
}

// The literal true selects world space; LocalRotate passes false to the same helper.
TweenHandle Tween::Rotate(SceneObject* object, const glm::vec3& toDegrees, float duration,
                          RotateMode mode) {
    return LaunchRotation(object, true, toDegrees, duration, mode);
}
TweenHandle Tween::Rotate(SceneObject* object, const glm::quat& to, float duration) {
    return LaunchRotation(object, true, to, duration);
}
TweenHandle Tween::LocalRotate(SceneObject* object, const glm::vec3& toDegrees, float duration,
                               RotateMode mode) {
    return LaunchRotation(object, false, toDegrees, duration, mode);
}
TweenHandle Tween::LocalRotate(SceneObject* object, const glm::quat& to, float duration) {
    return LaunchRotation(object, false, to, duration);
}
// Here the flag says which space the axis is given in, world or the object's own.
TweenHandle Tween::RotateBy(SceneObject* object, const glm::vec3& worldAxis, float degrees,
                            float duration) {
    return LaunchAxisTurn(object, true, worldAxis, degrees, duration);
}
TweenHandle Tween::LocalRotateBy(SceneObject* object, const glm::vec3& localAxis, float degrees,
                                 float duration) {
    return LaunchAxisTurn(object, false, localAxis, degrees, duration);
}

// Incremental loops add the change and do not multiply by it: from 1 to 1.5 the change is 0.5, so
// at cycle 2 the blend runs from 2 to 2.5.
TweenHandle Tween::Scale(SceneObject* object, const glm::vec3& to, float duration) {
    return LaunchValue(object, LocalScaleProperty{object}, to, duration);
}
// The explicit glm::vec3 selects the overload above; passing the bare float would call this one
// again without end.
TweenHandle Tween::Scale(SceneObject* object, float uniform, float duration) {
    return Scale(object, glm::vec3(uniform), duration);
}
TweenHandle Tween::ScaleX(SceneObject* object, float to, float duration) {
    return LaunchAxis<LocalScaleProperty>(object, 0, to, duration);
}
TweenHandle Tween::ScaleY(SceneObject* object, float to, float duration) {
    return LaunchAxis<LocalScaleProperty>(object, 1, to, duration);
}
TweenHandle Tween::ScaleZ(SceneObject* object, float to, float duration) {
    return LaunchAxis<LocalScaleProperty>(object, 2, to, duration);
}

// Only the object is checked here. The waypoints are taken by value and moved on, so the tween
// does not depend on the caller's list, and an unset lookAhead is passed on unset.
TweenHandle Tween::Path(SceneObject* object, std::vector<glm::vec3> waypoints, float duration,
                        std::optional<float> lookAhead) {
    if (!object) {
        return Missing();
    }
    return Launch(std::make_shared<PathTweener>(object, std::move(waypoints), duration, lookAhead),
                  *object);
}

// The waypoints are computed during this call, not when the tween starts, so a delay does not
// alter them. The same duration goes to the waypoints and to the tween, and the two must agree.
TweenHandle Tween::ShakePosition(SceneObject* object, float duration, const glm::vec3& strength,
                                 int vibrato, float randomness, bool fadeOut) {
    return LaunchOffsets(object, OffsetChannel::Position,
                         ShakeWaypoints(duration, strength, vibrato, randomness, fadeOut),
                         duration);
}
// The waypoint builder is the one ShakePosition uses; the channel alone makes its numbers mean
// degrees.
TweenHandle Tween::ShakeRotation(SceneObject* object, float duration,
                                 const glm::vec3& strengthDegrees, int vibrato, float randomness,
                                 bool fadeOut) {
    return LaunchOffsets(object, OffsetChannel::Rotation,
                         ShakeWaypoints(duration, strengthDegrees, vibrato, randomness, fadeOut),
                         duration);
}
TweenHandle Tween::ShakeScale(SceneObject* object, float duration, const glm::vec3& strength,
                              int vibrato, float randomness, bool fadeOut) {
    return LaunchOffsets(object, OffsetChannel::Scale,
                         ShakeWaypoints(duration, strength, vibrato, randomness, fadeOut),
                         duration);
}

// Takes the punch vector before the duration, the reverse of the shakes, and PunchWaypoints keeps
// that order.
TweenHandle Tween::PunchPosition(SceneObject* object, const glm::vec3& punch, float duration,
                                 int vibrato, float elasticity) {
    return LaunchOffsets(object, OffsetChannel::Position,
                         PunchWaypoints(punch, duration, vibrato, elasticity), duration);
}
TweenHandle Tween::PunchRotation(SceneObject* object, const glm::vec3& punchDegrees, float duration,
                                 int vibrato, float elasticity) {
    return LaunchOffsets(object, OffsetChannel::Rotation,
                         PunchWaypoints(punchDegrees, duration, vibrato, elasticity), duration);
}
TweenHandle Tween::PunchScale(SceneObject* object, const glm::vec3& punch, float duration,
                              int vibrato, float elasticity) {
    return LaunchOffsets(object, OffsetChannel::Scale,
                         PunchWaypoints(punch, duration, vibrato, elasticity), duration);
}

}  // namespace platform
