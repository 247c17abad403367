#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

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

}  // namespace platform
