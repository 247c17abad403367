/*
 * Hands the object to a plain function between saving its pose and restoring it. End writes
 * absolute values, so changes other code made to the pose meanwhile are overwritten too.
 */
#include "platform/animation/function_motion.h"

namespace platform {

void FunctionMotion::Begin(SceneObject& object) {
    restPosition_ = object.localPosition();
    restRotation_ = object.localRotation();
    restScale_ = object.localScale();
}

void FunctionMotion::Apply(SceneObject& object, float normalisedTime) {
    if (function_) {
        function_(object, normalisedTime);
    }
}

void FunctionMotion::End(SceneObject& object) {
    object.setLocalPosition(restPosition_);
    object.setLocalRotation(restRotation_);
    object.setLocalScale(restScale_);
}

}  // namespace platform
