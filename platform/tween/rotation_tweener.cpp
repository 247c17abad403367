/*
 * Writes rotations computed from values captured at the start, not from the last one written, so
 * rounding does not build up over frames. RotationTweener blends Euler angles in Literal mode and
 * otherwise turns start_ by a growing angle about one axis. AxisRotationTweener applies an angle
 * to a base rotation. In both, ApplyFrom makes the current rotation the end and sets a flag, so
 * that Startup does not capture the start again.
 */
#include "platform/tween/rotation_tweener.h"

#include <cmath>

#include "platform/scene/euler.h"
#include "platform/tween/value_math.h"

namespace platform {

RotationTweener::RotationTweener(RotationProperty property, const glm::vec3& endDegrees,
                                 double duration, RotateMode mode)
    : TweenNode(duration),
      property_(property),
      mode_(mode),
      endIsQuaternion_(false),
      endDegrees_(endDegrees) {}

RotationTweener::RotationTweener(RotationProperty property, const glm::quat& end, double duration)
    : TweenNode(duration),
      property_(property),
      mode_(RotateMode::Shortest),
      endIsQuaternion_(true),
      end_(glm::normalize(end)) {}

void RotationTweener::ApplyFrom(bool relative) {
    const glm::quat current = property_.Read();
    if (mode_ == RotateMode::Literal) {
        const glm::vec3 currentDegrees = EulerFromQuat(current);
        // endDegrees_ still holds the given angles here, so it must be read before the next line
        // replaces it. With 30 current and 90 given about y, the tween runs from 90 to 30, or from
        // 120 when relative.
        startDegrees_ = relative ? currentDegrees + endDegrees_ : endDegrees_;
        endDegrees_ = currentDegrees;
        start_ = QuatFromEuler(startDegrees_);
    } else {
        if (relative) {
            start_ = QuatFromEuler(EulerFromQuat(current) + endDegrees_);
        } else {
            start_ = endIsQuaternion_ ? end_ : QuatFromEuler(endDegrees_);
        }
        end_ = current;
    }
    fromApplied_ = true;
    // Shows the start at once; from here on the property no longer holds the original rotation.
    property_.Write(start_);
}

void RotationTweener::Startup() {
    if (!fromApplied_) {
        start_ = property_.Read();
        if (mode_ == RotateMode::Literal) {
            startDegrees_ = EulerFromQuat(start_);
            if (settings.relative) {
                endDegrees_ += startDegrees_;
            }
        } else if (!endIsQuaternion_) {
            end_ = QuatFromEuler(settings.relative ? EulerFromQuat(start_) + endDegrees_
                                                   : endDegrees_);
        }
    }
    if (mode_ == RotateMode::Shortest) {
        MeasureTurn();
    }
}

void RotationTweener::MeasureTurn() {
    // The turn is measured in the frame of start_, which is why Render multiplies it on the right.
    glm::quat turn = glm::normalize(glm::inverse(start_) * end_);
    // A negative w means more than half a turn: 270 degrees becomes 90 about the opposite axis.
    if (turn.w < 0.0f) {
        turn = -turn;  // the same orientation, reached the short way
    }
    const glm::vec3 axis{turn.x, turn.y, turn.z};
    const float sine = glm::length(axis);
    turnRadians_ = 2.0f * std::atan2(sine, turn.w);
    // With almost no turn the axis is undefined, so any unit axis will do.
    turnAxis_ = sine > 1e-7f ? axis / sine : glm::vec3(0.0f, 1.0f, 0.0f);
}

void RotationTweener::Render(int loop, double position, bool) {
    const float t = EasedProgress(loop, position);
    const int cycle = IncrementCycle(loop);
    if (mode_ == RotateMode::Literal) {
        // A turn from 0 to 90 runs from 180 to 270 in cycle 2.
        const glm::vec3 shift = (endDegrees_ - startDegrees_) * static_cast<float>(cycle);
        property_.Write(QuatFromEuler(
            ValueMath<glm::vec3>::Blend(startDegrees_ + shift, endDegrees_ + shift, t)));
        return;
    }
    // Only cycle 0 begins at start_ and ends at end_; later cycles lie whole turns further on.
    if (cycle == 0 && (t == 0.0f || t == 1.0f)) {
        property_.Write(t == 0.0f ? start_ : end_);  // the exact ends
        return;
    }
    property_.Write(start_ *
                    glm::angleAxis(turnRadians_ * (static_cast<float>(cycle) + t), turnAxis_));
}

// A zero axis cannot be normalised, so y stands in for it.
AxisRotationTweener::AxisRotationTweener(SceneObject* object, bool worldAxis, const glm::vec3& axis,
                                         float degrees, double duration)
    : TweenNode(duration),
      object_(object),
      worldAxis_(worldAxis),
      axis_(glm::length(axis) > 0.0f ? glm::normalize(axis) : glm::vec3(0.0f, 1.0f, 0.0f)),
      toDegrees_(degrees) {}

void AxisRotationTweener::ApplyFrom(bool) {
    // Must be read before Show, which builds on base_ and overwrites the object's rotation.
    base_ = worldAxis_ ? object_->rotation() : object_->localRotation();
    fromDegrees_ = toDegrees_;
    toDegrees_ = 0.0f;
    fromApplied_ = true;
    Show(fromDegrees_);
}

void AxisRotationTweener::Startup() {
    if (!fromApplied_) {
        base_ = worldAxis_ ? object_->rotation() : object_->localRotation();
    }
}

void AxisRotationTweener::Render(int loop, double position, bool) {
    const float t = EasedProgress(loop, position);
    const float cycle = static_cast<float>(IncrementCycle(loop));
    const float turn = toDegrees_ - fromDegrees_;
    // For a turn of 90, cycle 1 at t = 0.5 shows 135 degrees.
    Show(fromDegrees_ + turn * (cycle + t));
}

void AxisRotationTweener::Show(float degrees) const {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), axis_);
    // Multiplying on the left turns about the fixed outer axes, on the right about the object's
    // own.
    if (worldAxis_) {
        object_->setRotation(turn * base_);
    } else {
        object_->setLocalRotation(base_ * turn);
    }
}

}  // namespace platform
