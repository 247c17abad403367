#pragma once

#include <glm/vec3.hpp>

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// What a ray or box cast found.
struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* gameObject = nullptr;  // the collider's object
    RigidBody* rigidBody = nullptr;     // the rigid body the collider moves with, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // of the surface hit, facing the query
    float distance = 0.0f;   // along the cast direction from its origin
};

}  // namespace platform
