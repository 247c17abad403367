#pragma once

#include <glm/vec3.hpp>

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// A solid contact as one side of the pair sees it, handed to OnContactEnter/Stay/Exit. The
// pointers are valid for the duration of the hook.
struct Contact {
    Collider* thisCollider = nullptr;   // the receiving side's collider
    Collider* collider = nullptr;       // the other collider
    SceneObject* gameObject = nullptr;  // the other collider's object
    RigidBody* rigidBody = nullptr;     // the rigid body the other collider moves with, if any
    glm::vec3 point{0.0f};              // world point of the deepest contact point
    glm::vec3 normal{0.0f};             // unit, from the other collider toward this side
    // The other side's velocity minus this side's, as the bodies entered the step (m/s). An exit
    // repeats the point, normal and velocity of the pair's last touching step.
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace platform
