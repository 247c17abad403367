#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Collider;
class Collider2D;
struct Contact;
class Engine;

// Script logic attached to a scene object. The engine calls the hooks through non-virtual entry
// points in a fixed order, so overrides never call the base class. All hooks run on the frame
// thread; times come from the engine clock (see Time).
class Behaviour {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    [[nodiscard]] SceneObject& object() const noexcept { return *object_; }
    [[nodiscard]] SceneObject* gameObject() const noexcept { return object_; }
    [[nodiscard]] Engine& engine() const noexcept { return object_->engine(); }
    [[nodiscard]] LifeToken lifeToken() const noexcept { return life_; }

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;
    [[nodiscard]] bool started() const noexcept { return state_ == State::Started; }
    [[nodiscard]] bool isDestroyed() const noexcept { return destroyRequested_; }

    // --- timed routines (stopped when the object is deactivated or destroyed) ---
    // Runs the routine now up to its first wait; answers a handle that can stop it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // --- calls after a delay, in scaled time; cancelled when the behaviour is destroyed ---
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                         std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view name) const;

  protected:
    // Once, when the behaviour first exists on an active object (after its construction batch).
    virtual void OnCreate() {}
    // Each time it becomes enabled on an object active in the hierarchy.
    virtual void OnEnable() {}
    // Once, before its first frame tick, on the first frame it is live and enabled.
    virtual void OnStart() {}
    // Every frame while active and enabled; Time::deltaTime() is the frame's scaled delta.
    virtual void OnUpdate() {}
    // Every physics step (Time::fixedDeltaTime() scaled seconds) while active and enabled.
    virtual void OnPhysicsStep() {}
    // Every frame after all frame ticks, routines and tweens.
    virtual void OnLateUpdate() {}
    // Each time it stops being enabled and active (also before destruction).
    virtual void OnDisable() {}
    // Once, when destroyed at the end of a frame or by a scene load.
    virtual void OnDestroy() {}
    // Physics contacts and trigger overlaps (3D and 2D), delivered after a physics step.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Engine;
    friend class SceneObject;
    friend class BehaviourHooks;
    friend class RoutineScheduler;
    enum class State { Constructed, Created, Started };

    SceneObject* object_ = nullptr;
    State state_ = State::Constructed;
    bool enabled_ = true;
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable yet
    bool destroyRequested_ = false;
    bool queuedForCreate_ = false;
    int liveIndex_ = -1;
    std::vector<RoutineTask*> routines_;
    LifeToken life_ = std::make_shared<const bool>(true);
};

// Entry points the engine's other layers (physics, app) use to deliver hook calls.
class BehaviourHooks {
  public:
    static void ContactEnter(Behaviour& b, const Contact& c) { b.OnContactEnter(c); }
    static void ContactStay(Behaviour& b, const Contact& c) { b.OnContactStay(c); }
    static void ContactExit(Behaviour& b, const Contact& c) { b.OnContactExit(c); }
    static void TriggerEnter(Behaviour& b, Collider& c) { b.OnTriggerEnter(c); }
    static void TriggerStay(Behaviour& b, Collider& c) { b.OnTriggerStay(c); }
    static void TriggerExit(Behaviour& b, Collider& c) { b.OnTriggerExit(c); }
    static void TriggerEnter2D(Behaviour& b, Collider2D& c) { b.OnTriggerEnter2D(c); }
    static void TriggerExit2D(Behaviour& b, Collider2D& c) { b.OnTriggerExit2D(c); }
    static void ApplicationPause(Behaviour& b, bool paused) { b.OnApplicationPause(paused); }
    static void ApplicationQuit(Behaviour& b) { b.OnApplicationQuit(); }
};

}  // namespace platform
