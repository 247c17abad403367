#pragma once

#include <memory>
#include <utility>

#include "platform/scene/behaviour.h"

// Wraps a callback that an SDK may call late so that it does nothing once `owner` is destroyed
// (or about to be, at the end of the frame).
template <class F>
[[nodiscard]] auto WhileAlive(const platform::Behaviour& owner, F call) {
    return [life = std::weak_ptr<const bool>(owner.lifeToken()), owner = &owner,
            call = std::move(call)](auto&&... args) {
        if (!life.expired() && !owner->isDestroyed()) {
            call(std::forward<decltype(args)>(args)...);
        }
    };
}
