/*
 * Runs a state machine whose current state poses the object through motion tracks, with one-shot
 * trigger motions played alongside. The late update picks scaled or real time and hands it to
 * Advance, which enters the default state if none is current, moves the state's clock, tries the
 * transitions, plays the state's motions and then runs the trigger motions. States are referred to
 * by index into a list that only grows, with -1 meaning none. Changes of state pass through Enter,
 * which stops the old motions first.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/function_motion.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"

namespace platform {
namespace {
// Lives for the whole program because currentStateName returns a reference to it.
const std::string kNoState;
}  // namespace

// Always above zero, so normalisedTime can divide by it. An explicit length wins; otherwise
// motions of 0.5 s and 2 s give 2 s, and a state without motions counts as 1 s.
float Animator::State::LengthSeconds() const {
    if (settings.lengthSeconds > 0.0f) {
        return settings.lengthSeconds;
    }
    float longest = 0.0f;
    for (const MotionTrack& track : motions) {
        longest = std::max(longest, track.lengthSeconds());
    }
    return longest > 0.0f ? longest : 1.0f;
}

int Animator::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::AddState(std::string name, AnimatorStateSettings settings) {
    // Adding a known name replaces its settings but keeps its motions and its index, so default_
    // and current_ stay right.
    if (const int existing = IndexOf(name); existing >= 0) {
        states_[static_cast<std::size_t>(existing)].settings = settings;
        return;
    }
    states_.push_back(State{std::move(name), settings, {}});
    if (default_ < 0) {
        default_ = 0;
    }
}

// The reference holds only until another state is added, since that may move the list's storage.
Animator::State& Animator::StateNamed(std::string_view name) {
    if (IndexOf(name) < 0) {
        AddState(std::string(name));
    }
    return states_[static_cast<std::size_t>(IndexOf(name))];
}

void Animator::SetDefaultState(std::string_view name) {
    if (const int index = IndexOf(name); index >= 0) {
        default_ = index;
    } else {
        LogWarning("animator: no state \"" + std::string(name) + "\" on " + object().path());
    }
}

void Animator::SetStateSpeed(std::string_view name, float speed) {
    // Unknown names are ignored without a warning, unlike in SetDefaultState and Play.
    if (const int index = IndexOf(name); index >= 0) {
        states_[static_cast<std::size_t>(index)].settings.speed = speed;
    }
}

void Animator::Play(std::string_view state, std::optional<float> normalisedTime) {
    const int index = IndexOf(state);
    if (index < 0) {
        LogWarning("animator: no state \"" + std::string(state) + "\" on " + object().path());
        return;
    }
    if (index == current_ && !normalisedTime) {
        return;
    }
    const float length = states_[static_cast<std::size_t>(index)].LengthSeconds();
    // Converts to seconds: 0.5 in a 2 s state starts at 1 s. Asking for a time re-enters the state
    // even when it is already current.
    Enter(index, normalisedTime.value_or(0.0f) * length);
}

const std::string& Animator::currentStateName() const {
    // Before the first update, or after being disabled, no state is current yet, so the default
    // that will be entered next is reported.
    const int index = current_ >= 0 ? current_ : default_;
    return index >= 0 ? states_[static_cast<std::size_t>(index)].name : kNoState;
}

bool Animator::IsInState(std::string_view name) const {
    // Without the first test, asking for an empty name would answer true while no state exists.
    return !currentStateName().empty() && currentStateName() == name;
}

float Animator::normalisedTime() const {
    if (current_ < 0) {
        return 0.0f;
    }
    // Not wrapped at 1, so 2.5 s in a 2 s state gives 1.25.
    return stateSeconds_ / states_[static_cast<std::size_t>(current_)].LengthSeconds();
}

void Animator::AddTransition(AnimatorTransition transition) {
    if (transition.conditions.empty() && !transition.exitTime) {
        LogWarning("animator: a transition to \"" + transition.to +
                   "\" needs a condition or an exit time");
        return;
    }
    // Any-state transitions are checked first; among each kind, the order added is kept.
    const bool anyState = transition.from.empty();
    // A new any-state rule goes just before the first rule that names a source state: with
    // any-state A then ordinary B, adding any-state C gives A, C, B.
    auto at = anyState ? std::find_if(transitions_.begin(), transitions_.end(),
                                      [](const Transition& t) { return !t.rule.from.empty(); })
                       : transitions_.end();
    transitions_.insert(at, Transition{std::move(transition)});
}

void Animator::AddStateMotion(std::string_view state, std::unique_ptr<Motion> motion,
                              float lengthSeconds, bool loop) {
    StateNamed(state).motions.emplace_back(std::move(motion), lengthSeconds, loop);
}

void Animator::AddStateMotion(std::string_view state, MotionFunction motion, float lengthSeconds,
                              bool loop) {
    AddStateMotion(state, std::make_unique<FunctionMotion>(std::move(motion)), lengthSeconds, loop);
}

void Animator::AddTriggerMotion(std::string_view trigger, std::unique_ptr<Motion> motion,
                                float lengthSeconds) {
    triggerMotions_.push_back(
        TriggerMotion{std::string(trigger), MotionTrack(std::move(motion), lengthSeconds, false)});
}

void Animator::AddTriggerMotion(std::string_view trigger, MotionFunction motion,
                                float lengthSeconds) {
    AddTriggerMotion(trigger, std::make_unique<FunctionMotion>(std::move(motion)), lengthSeconds);
}

void Animator::OnLateUpdate() {
    const float delta = updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                        : Time::deltaTime();
    Advance(delta);
}

void Animator::OnDisable() {
    // Must come before current_ is cleared, because it uses current_ to find the motions to stop.
    StopStateMotions();
    for (TriggerMotion& motion : triggerMotions_) {
        motion.track.Stop(object());
    }
    current_ = -1;
    stateSeconds_ = 0.0f;
}

void Animator::Advance(float deltaSeconds) {
    if (current_ < 0 && default_ >= 0) {
        Enter(default_, 0.0f);  // first update, or first since being enabled again
    }
    std::vector<std::string> consumed;
    if (current_ >= 0) {
        // The clock moves before the transitions are tried, so exit times see this frame's time. A
        // delta of 0.1 s at animator speed 2 and state speed 0.5 adds 0.1 s.
        stateSeconds_ +=
            deltaSeconds * speed_ * states_[static_cast<std::size_t>(current_)].settings.speed;
        consumed = TakeTransition();
        // current_ is read again here because a transition may just have changed it; the new
        // state's motions then play at time 0 in this same frame.
        for (MotionTrack& track : states_[static_cast<std::size_t>(current_)].motions) {
            track.Play(object(), stateSeconds_);
        }
    }
    // Runs even when there are no states, so trigger motions work on an animator without a state
    // machine.
    RunTriggerMotions(deltaSeconds, consumed);
}

// Needs a current state, which Advance makes sure of before asking.
bool Animator::MayFire(const Transition& transition) const {
    const AnimatorTransition& rule = transition.rule;
    const State& state = states_[static_cast<std::size_t>(current_)];
    if (!rule.from.empty() && rule.from != state.name) {
        return false;
    }
    // Otherwise an any-state rule whose condition stays true would restart its own target on every
    // update. Rules that name their source state are not held back by this.
    if (rule.from.empty() && rule.to == state.name && !rule.canTransitionToSelf) {
        return false;
    }
    // Compared with the unwrapped time, so an exit time of 2 waits for two full passes, and once
    // reached it stays reached while the clock runs forward.
    if (rule.exitTime && normalisedTime() < *rule.exitTime) {
        return false;
    }
    // True when there are no conditions, which leaves the exit time alone to decide.
    return std::all_of(rule.conditions.begin(), rule.conditions.end(),
                       [&](const AnimatorCondition& c) { return c.Holds(parameters_); });
}

std::vector<std::string> Animator::TakeTransition() {
    for (Transition& transition : transitions_) {
        if (!MayFire(transition)) {
            continue;
        }
        const int target = IndexOf(transition.rule.to);
        // The target is looked up only when the rule could fire, so its state may be added after
        // the rule. While it is missing, the rule uses up no triggers, later rules still get their
        // chance, and the warning is logged once.
        if (target < 0) {
            if (!transition.reportedMissingTarget) {
                transition.reportedMissingTarget = true;
                LogWarning("animator: transition to missing state \"" + transition.rule.to +
                           "\" on " + object().path());
            }
            continue;
        }
        std::vector<std::string> consumed;
        for (const AnimatorCondition& condition : transition.rule.conditions) {
            // Only triggers are used up; other parameters keep their values and can satisfy
            // further rules on later updates.
            if (parameters_.TypeOf(condition.parameter) == AnimatorParameterType::Trigger) {
                parameters_.ResetTrigger(condition.parameter);
                consumed.push_back(condition.parameter);
            }
        }
        Enter(target, 0.0f);
        return consumed;
    }
    return {};
}

void Animator::Enter(int index, float stateSeconds) {
    // Stops the tracks of the state being left, so it has to run before current_ changes.
    StopStateMotions();
    current_ = index;
    stateSeconds_ = stateSeconds;
}

void Animator::StopStateMotions() {
    if (current_ < 0) {
        return;
    }
    for (MotionTrack& track : states_[static_cast<std::size_t>(current_)].motions) {
        track.Stop(object());
    }
}

void Animator::RunTriggerMotions(float deltaSeconds, const std::vector<std::string>& consumed) {
    // Fired triggers first, so one trigger with several motions starts them all.
    std::vector<std::string> fired = consumed;
    for (const TriggerMotion& motion : triggerMotions_) {
        // Triggers used by a transition are already reset and would read as false here, which is
        // why the list starts from consumed. The search keeps a trigger shared by several motions
        // from being listed twice.
        if (parameters_.GetBool(motion.trigger) &&
            std::find(fired.begin(), fired.end(), motion.trigger) == fired.end()) {
            fired.push_back(motion.trigger);
        }
    }
    for (const std::string& trigger : fired) {
        parameters_.ResetTrigger(trigger);
    }
    for (TriggerMotion& motion : triggerMotions_) {
        const bool restart = std::find(fired.begin(), fired.end(), motion.trigger) != fired.end();
        if (restart) {
            // Ends a run still in progress before starting again from 0; this frame's delta is not
            // added to the new run.
            motion.track.Stop(object());
            motion.elapsed = 0.0f;
            motion.track.Play(object(), 0.0f);
        } else if (motion.track.running()) {
            // Follows the animator's speed but not the state's, and carries on across state
            // changes. The last pose is played before the track is stopped.
            motion.elapsed += deltaSeconds * speed_;
            motion.track.Play(object(), motion.elapsed);
            if (motion.elapsed >= motion.track.lengthSeconds()) {
                motion.track.Stop(object());
            }
        }
    }
}

}  // namespace platform
