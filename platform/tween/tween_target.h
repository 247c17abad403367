#pragma once

#include <memory>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace platform {

// What a tween animates. Once the target's life token expires, or a bound scene object is
// marked for destruction, the tween ends without callbacks.
class TweenTarget {
  public:
    void Bind(const LifeToken& life) {
        key_ = life.get();
        life_ = life;
        bound_ = life != nullptr;
        object_ = nullptr;
    }
    void Bind(const SceneObject& object) {
        Bind(object.lifeToken());
        object_ = &object;
    }
    [[nodiscard]] bool gone() const noexcept {
        // The object is read only while its token says it still exists.
        return bound_ && (life_.expired() || (object_ && object_->isDestroyed()));
    }
    [[nodiscard]] bool Is(const LifeToken& life) const noexcept {
        // A dead target's address may have been reused by a newer one.
        return bound_ && life && key_ == life.get() && !life_.expired();
    }

  private:
    const void* key_ = nullptr;
    std::weak_ptr<const bool> life_;
    const SceneObject* object_ = nullptr;
    bool bound_ = false;
};

}  // namespace platform
