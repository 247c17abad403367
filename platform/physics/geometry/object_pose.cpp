/*
 * Builds an object's world pose by recursing to the root, then applying each level's local
 * transform on the way back down.
 */
#include "platform/physics/geometry/object_pose.h"

#include "platform/scene/scene_object.h"

namespace platform {

ObjectPose WorldPoseOf(const SceneObject& object) {
    const glm::mat3 localLinear =
        glm::mat3_cast(object.localRotation()) * glm::mat3(glm::vec3(object.localScale().x, 0, 0),
                                                           glm::vec3(0, object.localScale().y, 0),
                                                           glm::vec3(0, 0, object.localScale().z));
    const SceneObject* parent = object.parent();
    if (!parent) {
        return {object.localPosition(), object.localRotation(), object.localScale(), localLinear};
    }
    const ObjectPose above = WorldPoseOf(*parent);
    ObjectPose pose;
    pose.position = above.TransformPoint(object.localPosition());
    pose.rotation = glm::normalize(above.rotation * object.localRotation());
    pose.scale = above.scale * object.localScale();
    // Kept as a matrix because a non-uniformly scaled parent above a turned child gives shear,
    // which a separate rotation and scale cannot hold.
    pose.linear = above.linear * localLinear;
    return pose;
}

}  // namespace platform
