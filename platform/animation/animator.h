#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_parameters.h"
#include "platform/animation/animator_transition.h"
#include "platform/animation/motion.h"
#include "platform/animation/motion_track.h"
#include "platform/scene/behaviour.h"

namespace platform {

enum class AnimatorUpdateMode {
    Normal,        // scaled time: stops when the game's time scale is 0
    UnscaledTime,  // real time: keeps going in pause menus
};

struct AnimatorStateSettings {
    float speed = 1.0f;
    // Seconds for normalised time 0..1; 0 takes the longest motion of the state, or 1 s.
    float lengthSeconds = 0.0f;
};

// A state machine of named states, driven by parameters, that plays procedural motions on its
// object. Each frame, after the frame's updates, routines and tweens (so parameters set there
// count the same frame), it advances the current state, takes at most one transition and
// poses the object. The first state added is the default; the animator enters it on its first
// update, and again after being disabled and enabled (parameters keep their values).
class Animator final : public Behaviour {
  public:
    // --- parameters ---
    void SetBool(std::string_view name, bool value) { parameters_.SetBool(name, value); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return parameters_.GetBool(name); }
    void SetFloat(std::string_view name, float value) { parameters_.SetFloat(name, value); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return parameters_.GetFloat(name); }
    void SetInteger(std::string_view name, int value) { parameters_.SetInteger(name, value); }
    [[nodiscard]] int GetInteger(std::string_view name) const {
        return parameters_.GetInteger(name);
    }
    void SetTrigger(std::string_view name) { parameters_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { parameters_.ResetTrigger(name); }
    [[nodiscard]] const AnimatorParameters& parameters() const noexcept { return parameters_; }

    // --- states ---
    void AddState(std::string name, AnimatorStateSettings settings = {});
    [[nodiscard]] bool HasState(std::string_view name) const { return IndexOf(name) >= 0; }
    void SetDefaultState(std::string_view name);
    void SetStateSpeed(std::string_view name, float speed);
    // Switches to a state now. Without a time, playing the current state carries on where it
    // is; with one, the state (re)starts from that normalised time. Unknown names warn.
    void Play(std::string_view state, std::optional<float> normalisedTime = std::nullopt);
    // Empty before any state exists.
    [[nodiscard]] const std::string& currentStateName() const;
    [[nodiscard]] bool IsInState(std::string_view name) const;
    // Of the current state; the whole part counts completed passes (1.25: a quarter into the
    // second pass).
    [[nodiscard]] float normalisedTime() const;

    // --- transitions, checked any-state ones first, then in the order added ---
    // A transition with neither a condition nor an exit time would fire every frame: refused.
    void AddTransition(AnimatorTransition transition);

    // --- motions ---
    // Runs motion while in state (added if new); time runs with the state, speed included.
    void AddStateMotion(std::string_view state, std::unique_ptr<Motion> motion, float lengthSeconds,
                        bool loop);
    void AddStateMotion(std::string_view state, MotionFunction motion, float lengthSeconds,
                        bool loop);
    // Plays motion once, over lengthSeconds, each time the trigger is set (restarting it if it
    // still runs). Such a trigger is consumed at the update that starts the motion, after the
    // transitions had their chance to use it.
    void AddTriggerMotion(std::string_view trigger, std::unique_ptr<Motion> motion,
                          float lengthSeconds);
    void AddTriggerMotion(std::string_view trigger, MotionFunction motion, float lengthSeconds);

    // --- time ---
    [[nodiscard]] float speed() const noexcept { return speed_; }
    void setSpeed(float speed) noexcept { speed_ = speed; }
    [[nodiscard]] AnimatorUpdateMode updateMode() const noexcept { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) noexcept { updateMode_ = mode; }

  protected:
    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    struct State {
        std::string name;
        AnimatorStateSettings settings;
        std::vector<MotionTrack> motions;
        [[nodiscard]] float LengthSeconds() const;
    };
    struct Transition {
        AnimatorTransition rule;
        bool reportedMissingTarget = false;
    };
    struct TriggerMotion {
        std::string trigger;
        MotionTrack track;
        float elapsed = 0.0f;
    };

    [[nodiscard]] int IndexOf(std::string_view name) const;
    State& StateNamed(std::string_view name);
    void Advance(float deltaSeconds);
    // Takes the first transition that may fire; answers the triggers it consumed.
    std::vector<std::string> TakeTransition();
    [[nodiscard]] bool MayFire(const Transition& transition) const;
    void Enter(int index, float stateSeconds);
    void StopStateMotions();
    void RunTriggerMotions(float deltaSeconds, const std::vector<std::string>& consumed);

    AnimatorParameters parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<TriggerMotion> triggerMotions_;
    int default_ = -1;
    int current_ = -1;
    float stateSeconds_ = 0.0f;  // in the current state, speeds applied
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace platform
