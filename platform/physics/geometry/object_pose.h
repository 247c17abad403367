#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace platform {

class SceneObject;

// Where an object is in the world, found in one walk up its parents: the values
// SceneObject::position(), rotation() and lossyScale() answer, plus the composed rotation-and-scale
// of every level so points below the object are placed as SceneObject::TransformPoint places them.
struct ObjectPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::mat3 linear{1.0f};

    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const {
        return position + linear * local;
    }
};

[[nodiscard]] ObjectPose WorldPoseOf(const SceneObject& object);

}  // namespace platform
