#pragma once

namespace platform {

// What a Bullet collision object's user pointer points at: a body (its compound holds solid
// colliders) or a collider filed on its own (static, or a trigger following a body). Child
// shapes of a compound point at their ColliderState.
struct BulletUser {
    enum class Kind { Body, Collider };
    explicit BulletUser(Kind k) noexcept : kind(k) {}
    const Kind kind;
};

}  // namespace platform
