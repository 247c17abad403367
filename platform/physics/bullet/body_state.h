#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/bullet/bullet_user.h"
#include "platform/physics/geometry/pose_watch.h"
#include "platform/physics/layer_mask.h"

namespace platform {

class RigidBody;
struct ColliderState;

// The Bullet side of a RigidBody: a rigid body whose compound shape holds the body's solid
// colliders (its triggers are separate objects that follow it), and what the world tracks.
// The Bullet pose is the object's position and rotation; the centre of mass is the object's origin.
struct BodyState final : BulletUser {
    explicit BodyState(RigidBody& owner);
    ~BodyState();
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;

    // Takes flags, factors and sleeping from the owner; a kinematic switch of a filed body sets
    // needsReAdd, since Bullet files kinematic and dynamic bodies differently.
    void ApplySettings();
    // Mass and inertia from the owner's mass and the compound (kinematic bodies have none).
    void UpdateMassProperties();
    [[nodiscard]] bool dynamic() const noexcept { return !kinematic; }

    // Read by every synchronisation, so kept together at the front.
    RigidBody& owner;
    bool placed = false;
    bool registered = false;
    bool inWorld = false;
    bool kinematic = false;
    bool needsReAdd = false;
    bool massDirty = true;
    bool boundsStale = false;
    PoseWatch watch;  // the object's transform as of `placed...`
    // The object's pose as last taken from it or written to it; a difference is a teleport.
    glm::vec3 placedPosition{0.0f};
    glm::quat placedRotation{1.0f, 0.0f, 0.0f, 0.0f};

    std::vector<ColliderState*> colliders;             // attached, solid and trigger
    LayerMaskBits solidLayers = 0;                     // the layers of the compound's colliders
    btTransform written = btTransform::getIdentity();  // the pose last written to the object
    glm::vec3 velocityBeforeStep{0.0f};
    btCompoundShape compound;
    btRigidBody rigid;
};

}  // namespace platform
