#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/clock.h"

namespace platform {

class Behaviour;

// Calls of a named method after a delay in scaled time, optionally repeating.
class DelayedCalls {
  public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    void Add(Behaviour* owner, std::string name, float delay, float repeat,
             std::function<void()> call);
    void Cancel(const Behaviour* owner, std::string_view name);
    void CancelAll(const Behaviour* owner);
    [[nodiscard]] bool IsPending(const Behaviour* owner, std::string_view name) const;
    void Tick();

  private:
    struct Call {
        Behaviour* owner;
        std::string name;
        double dueAt;
        float repeat;  // <= 0: once
        std::function<void()> call;
        bool cancelled = false;
    };
    const Clock& clock_;
    std::vector<Call> calls_;
    std::vector<Call> added_;  // calls made while ticking join after the pass
    bool ticking_ = false;
};

}  // namespace platform
