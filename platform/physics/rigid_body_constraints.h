#pragma once

#include <cstdint>

namespace platform {

// Axes a rigid body may not move along or turn about (world axes). The values are the ones
// engines use, so data written for them reads the same.
enum class RigidBodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

[[nodiscard]] constexpr RigidBodyConstraints operator|(RigidBodyConstraints a,
                                                       RigidBodyConstraints b) noexcept {
    return static_cast<RigidBodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr RigidBodyConstraints operator&(RigidBodyConstraints a,
                                                       RigidBodyConstraints b) noexcept {
    return static_cast<RigidBodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
// True when every flag of `flags` is set in `set`.
[[nodiscard]] constexpr bool HasAll(RigidBodyConstraints set, RigidBodyConstraints flags) noexcept {
    return (set & flags) == flags;
}

}  // namespace platform
