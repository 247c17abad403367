#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace platform {
namespace {

// Nested tweens are driven by their sequence, killed ones are done; empty slots are left
// for a moment while the tween phase compacts the list.
bool IsLiveRoot(const std::shared_ptr<TweenNode>& tween) {
    return tween && !tween->killed() && !tween->nested();
}

}  // namespace

void TweenSystem::Add(std::shared_ptr<TweenNode> tween) {
    if (tween) {
        joining_.push_back(std::move(tween));
    }
}

void TweenSystem::JoinWaiting() {
    for (auto& tween : joining_) {
        if (IsLiveRoot(tween)) {
            running_.push_back(std::move(tween));
        }
    }
    joining_.clear();
}

void TweenSystem::Animate() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        return;
    }
    const Clock& clock = engine->clock();
    JoinWaiting();
    // Compacts while walking: live tweens move down over the finished ones. Callbacks that walk
    // the list meanwhile (kills, queries) skip the slots emptied between the two. Additions
    // wait in joining_, so the list does not grow here.
    size_t kept = 0;
    for (size_t i = 0; i < running_.size(); ++i) {
        TweenNode& tween = *running_[i];
        if (IsLiveRoot(running_[i])) {
            const float delta =
                tween.settings.unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
            if (delta > 0.0f && !tween.paused()) {
                tween.Advance(delta);  // ends quietly by itself when its target is gone
            } else if (tween.target.gone()) {
                tween.EndQuietly();
            }
        }
        if (!IsLiveRoot(running_[i])) {
            running_[i].reset();
        } else if (kept++ != i) {
            running_[kept - 1] = std::move(running_[i]);
        }
    }
    running_.resize(kept);
}

int TweenSystem::KillWhere(const std::function<bool(const TweenNode&)>& matches, bool complete) {
    int count = 0;
    // Kill callbacks may add tweens (to joining_), so walk by index and hold each tween.
    for (auto* list : {&running_, &joining_}) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenNode> tween = (*list)[i];
            if (IsLiveRoot(tween) && matches(*tween)) {
                tween->Kill(complete);
                ++count;
            }
        }
    }
    return count;
}

size_t TweenSystem::liveCount() const {
    size_t count = 0;
    for (const auto* list : {&running_, &joining_}) {
        count += static_cast<size_t>(std::count_if(list->begin(), list->end(), IsLiveRoot));
    }
    return count;
}

bool TweenSystem::AnyWhere(const std::function<bool(const TweenNode&)>& matches) const {
    for (const auto* list : {&running_, &joining_}) {
        for (const auto& tween : *list) {
            if (IsLiveRoot(tween) && matches(*tween)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace platform
