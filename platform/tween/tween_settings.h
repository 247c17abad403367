#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"

namespace platform {

// What a tween does at the end of each loop but the last.
enum class LoopType : std::uint8_t {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards, then forwards again
    Incremental,  // carry on from the end value by the same change (a sequence restarts)
};

using TweenCallback = std::function<void()>;

// Fired, in this order, on the frame thread: start (once, after the delay, when the start
// value has been captured), update (each advance), step complete (each loop end), complete
// (once, at the end), kill (once, when the tween is removed, completed or not). None fires
// once the tween's target is gone.
struct TweenCallbacks {
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;
};

// A caller-chosen name or number that groups tweens for killing.
using TweenId = std::variant<std::monostate, int, std::string>;

// What callers attach to a tween. Kept apart from the tween's own state, since most tweens
// have none and their frame then reads one pointer less.
struct TweenAttachments {
    TweenCallbacks callbacks;
    TweenId id;
};

// Options a tween reads when it starts; changing them later has no effect.
struct TweenSettings {
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;  // keep running while the time scale is 0
    bool relative = false;      // the end value is an offset from the start value
    float delay = 0.0f;         // seconds before the start, in the tween's time (scaled or not)
    int loops = 1;              // -1: endless (counted as 1 inside a sequence)
    EaseCurve customEase;       // used instead of ease when set
};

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
