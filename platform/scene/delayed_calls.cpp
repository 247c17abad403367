/*
 * Keeps a list of calls with due times in scaled time and runs those that are due on each Tick.
 * Calls added during a pass wait in added_, and cancelling just sets a flag, so calls_ keeps its
 * size and order while Tick walks it; the end of the pass removes cancelled entries and merges the
 * new ones.
 */
#include "platform/scene/delayed_calls.h"

#include <algorithm>

#include "platform/scene/behaviour.h"

namespace platform {

void DelayedCalls::Add(Behaviour* owner, std::string name, float delay, float repeat,
                       std::function<void()> call) {
    // A negative delay counts as 0, so the call is due at the next pass.
    Call entry{owner, std::move(name), clock_.time + std::max(0.0f, delay), repeat,
               std::move(call)};
    (ticking_ ? added_ : calls_).push_back(std::move(entry));
}

void DelayedCalls::Cancel(const Behaviour* owner, std::string_view name) {
    for (auto* list : {&calls_, &added_}) {
        for (auto& c : *list) {
            if (c.owner == owner && c.name == name) {
                c.cancelled = true;
            }
        }
    }
}

void DelayedCalls::CancelAll(const Behaviour* owner) {
    for (auto* list : {&calls_, &added_}) {
        for (auto& c : *list) {
            if (c.owner == owner) {
                c.cancelled = true;
            }
        }
    }
}

bool DelayedCalls::IsPending(const Behaviour* owner, std::string_view name) const {
    for (const auto* list : {&calls_, &added_}) {
        for (const auto& c : *list) {
            if (!c.cancelled && c.owner == owner && c.name == name) {
                return true;
            }
        }
    }
    return false;
}

void DelayedCalls::Tick() {
    ticking_ = true;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].cancelled || clock_.time < calls_[i].dueAt) {
            continue;
        }
        if (calls_[i].owner && calls_[i].owner->isDestroyed()) {
            continue;  // destroyed this frame: its tear-down cancels the call
        }
        if (calls_[i].repeat > 0.0f) {
            // Counted from the previous due time, so lateness does not add up: due at 1.0 with
            // repeat 0.5 and run at 1.1, it is next due at 1.5.
            calls_[i].dueAt += calls_[i].repeat;
            auto call = calls_[i].call;  // the call may cancel itself
            call();
        } else {
            // Marked before the call runs, so IsPending does not report it from inside, and a call
            // added there under the same name is a separate entry.
            calls_[i].cancelled = true;
            auto call = std::move(calls_[i].call);
            call();
        }
    }
    ticking_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    std::move(added_.begin(), added_.end(), std::back_inserter(calls_));
    added_.clear();
}

}  // namespace platform
