/*
 * Gives script code its controls for enabling, timed routines and delayed calls. The work is
 * passed on to the engine, its routine scheduler and its delayed calls, with this behaviour as the
 * owner; the checks here decide whether a request is still allowed in the behaviour's current
 * state.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/engine.h"

namespace platform {

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Here the flag alone changes. The engine reads enabled_ when the behaviour is created or its
    // object is activated, and runs OnEnable then.
    if (state_ == State::Constructed || destroyRequested_ || !object_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        engine().RunEnable(*this);
    } else {
        engine().RunDisable(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const noexcept {
    return enabled_ && state_ != State::Constructed && !destroyRequested_ &&
           object_->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy() || destroyRequested_) {
        // The caller gets an empty handle and the routine does not run, not even up to its first
        // wait.
        return {};  // as engines do: an inactive object cannot run routines
    }
    return engine().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    // Stop() unlinks each task from routines_, so take a copy first.
    const std::vector<RoutineTask*> running = routines_;
    for (RoutineTask* task : running) {
        engine().routines().Stop(task);
    }
}

void Behaviour::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    if (destroyRequested_) {
        return;  // a behaviour on its way out takes no more calls
    }
    // A repeat of 0 marks a call that runs once.
    engine().delayedCalls().Add(this, std::move(name), delaySeconds, 0.0f, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    if (destroyRequested_) {
        return;
    }
    // A repeat of 0 or less would mean a single call, so it becomes 0.0001 seconds; Tick still
    // makes one call per pass at the most.
    engine().delayedCalls().Add(this, std::move(name), delaySeconds,
                                repeatSeconds > 0.0f ? repeatSeconds : 1e-4f, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
    engine().delayedCalls().Cancel(this, name);
}
void Behaviour::CancelInvoke() {
    engine().delayedCalls().CancelAll(this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return engine().delayedCalls().IsPending(this, name);
}

}  // namespace platform
