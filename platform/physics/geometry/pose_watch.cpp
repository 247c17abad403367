/*
 * Compares an object's parent chain with a stored copy, level by level from the object upwards.
 */
#include "platform/physics/geometry/pose_watch.h"

#include "platform/scene/scene_object.h"

namespace platform {

bool PoseWatch::Changed(const SceneObject& object) const {
    if (depth_ == 0) {
        return true;
    }
    const SceneObject* o = &object;
    for (size_t i = 0; i < depth_; ++i) {
        const Level& level = levels_[i];
        // The pointer test must come first: if the chain has become shorter, o is null here and
        // differs from the stored object, so it is not dereferenced.
        if (o != level.object || o->localPosition() != level.position ||
            o->localRotation() != level.rotation || o->localScale() != level.scale) {
            return true;
        }
        o = o->parent();
    }
    return o != nullptr;  // gained a parent above the remembered root
}

void PoseWatch::Remember(const SceneObject& object) {
    uint8_t depth = 0;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (depth == kLevels) {
            // A fifth level does not fit, so Changed keeps answering true.
            depth_ = 0;
            return;
        }
        levels_[depth++] = {o, o->localPosition(), o->localRotation(), o->localScale()};
    }
    depth_ = depth;
}

}  // namespace platform
