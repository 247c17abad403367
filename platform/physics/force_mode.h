#pragma once

namespace platform {

// How RigidBody::AddForce reads its vector.
enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // m/s², over the next step, whatever the mass
    Impulse,         // N·s, at once
    VelocityChange,  // m/s, at once, whatever the mass
};

}  // namespace platform
