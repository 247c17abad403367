#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/clock.h"
#include "platform/scene/delayed_calls.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_registry.h"

namespace platform {

// Builds an object tree under parent and answers its root; a registered template.
using TemplateFactory = std::function<SceneObject*(Engine&, SceneObject* parent)>;

// Owns the scene objects, the frame loop, the clock, routines, scenes and the engine systems.
// One engine is current at a time (the last one constructed); behaviour code reaches it
// through its object or Engine::Current().
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static Engine* CurrentOrNull() noexcept;

    [[nodiscard]] Clock& clock() noexcept { return clock_; }
    [[nodiscard]] const Clock& clock() const noexcept { return clock_; }
    [[nodiscard]] RoutineScheduler& routines() noexcept { return routines_; }
    [[nodiscard]] DelayedCalls& delayedCalls() noexcept { return delayedCalls_; }
    [[nodiscard]] SceneRegistry& scenes() noexcept { return scenes_; }

    // --- objects ---
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Destroyed at the end of the frame (children with it); delay is in scaled seconds.
    void Destroy(SceneObject* object, float delaySeconds = 0.0f);
    void Destroy(Behaviour* behaviour);
    // Keeps a root object (and its subtree) alive across scene loads.
    void DontDestroyOnLoad(SceneObject* object);
    [[nodiscard]] bool IsPersistent(const SceneObject* object) const;
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& roots() const noexcept {
        return roots_;
    }
    // "A/B/C" from a root, or a bare name anywhere; active objects only unless asked.
    [[nodiscard]] SceneObject* Find(std::string_view pathOrName,
                                    bool includeInactive = false) const;
    [[nodiscard]] std::vector<SceneObject*> FindAllNamed(std::string_view name,
                                                         bool includeInactive = false) const;
    [[nodiscard]] std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* FindBehaviour(bool includeInactive = false) const {
        for (const auto& r : roots_) {
            if (T* found = r->GetBehaviourInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindBehaviours(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& r : roots_) {
            for (T* t : r->GetBehavioursInChildren<T>(includeInactive)) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Every object in depth-first order, inactive ones included.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

    // --- construction batches: creation hooks wait until the whole batch exists ---
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    template <class F>
    decltype(auto) Construct(F&& build) {
        BeginConstruction();
        struct End {
            Engine* e;
            ~End() { e->EndConstruction(); }
        } end{this};
        return build();
    }

    // --- templates ---
    void RegisterTemplate(std::string name, TemplateFactory factory);
    [[nodiscard]] bool HasTemplate(std::string_view name) const;
    SceneObject* Instantiate(std::string_view templateName, const glm::vec3& position,
                             const glm::quat& rotation, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const TemplateFactory& factory, const glm::vec3& position,
                             const glm::quat& rotation, SceneObject* parent = nullptr);

    // --- scenes ---
    // Switches scene at the end of the current frame.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex);
    void ReloadScene();
    // Switches scene immediately; for start-up and tests, never from inside a frame.
    bool LoadSceneNow(std::string_view name);
    [[nodiscard]] const std::string& activeSceneName() const noexcept { return activeName_; }
    [[nodiscard]] int activeSceneIndex() const noexcept { return activeIndex_; }

    // --- systems ---
    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T>
    [[nodiscard]] T* FindSystem() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Answers the system of type T, creating it (default-constructed) on first use.
    template <class T>
    T& System() {
        if (T* found = FindSystem<T>()) {
            return *found;
        }
        auto created = std::make_unique<T>();
        T& ref = *created;
        AddSystemOfType(typeid(T), std::move(created));
        return ref;
    }
    template <class T>
    void AddSystem(std::unique_ptr<T> system) {
        AddSystemOfType(typeid(T), std::move(system));
    }

    // --- the frame loop ---
    // One frame of realDelta seconds; the order of its steps is written out in Frame().
    void Frame(double realDelta);
    // Deterministic stepping for headless runs and tests (frames of frameSeconds).
    void StepFrames(int count, double frameSeconds = 1.0 / 60.0);
    void StepSeconds(double seconds, double frameSeconds = 1.0 / 60.0);
    [[nodiscard]] bool inFrame() const noexcept { return inFrame_; }
    void SetApplicationPaused(bool paused);
    void Quit();
    [[nodiscard]] bool quitRequested() const noexcept { return quitRequested_; }

    // Behaviours that are currently registered (live or waiting to join next frame).
    [[nodiscard]] size_t behaviourCount() const noexcept;

  private:
    friend class SceneObject;
    friend class Behaviour;

    struct TimedDestroy {
        Ref<SceneObject> object;
        double at;
    };
    struct PendingLoad {
        SceneDefinition scene;  // a copy: registering scenes meanwhile moves the build list
        std::shared_ptr<AsyncSceneLoad> async;
        int framesLoading = 0;
    };

    void AddSystemOfType(std::type_index type, std::unique_ptr<EngineSystem> system);
    template <class Call>
    void ForEachSystem(Call&& call);
    void RegisterBehaviour(Behaviour& b);
    void AwakenBehaviour(Behaviour& b);
    void OnObjectActivated(SceneObject& o);
    void OnObjectDeactivated(SceneObject& o);
    void RunEnable(Behaviour& b);
    void RunDisable(Behaviour& b);
    void FlushPendingBehaviours();
    void RunStarts();
    void RunPhysicsSteps();
    template <class Hook>
    void ForEachLive(Hook&& hook);
    void FlushDestroys();
    void TearDownBehaviour(Behaviour& b);
    void TearDownTree(SceneObject& o);
    void FreeObject(SceneObject* o);
    void AdvancePendingLoad();
    void QueueLoad(const SceneDefinition* scene, std::shared_ptr<AsyncSceneLoad> async);
    void SwitchScene(SceneDefinition scene);
    void DestroyAllNow(bool keepPersistent);

    Clock clock_;
    RoutineScheduler routines_{clock_};
    DelayedCalls delayedCalls_{clock_};
    SceneRegistry scenes_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Behaviour*> live_;
    std::vector<Behaviour*> pending_;
    std::vector<Behaviour*> needsStart_;
    std::vector<Behaviour*> startBatch_;
    std::vector<Behaviour*> startWaiting_;
    std::vector<Ref<Behaviour>> createQueue_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Behaviour>> destroyBehaviours_;
    std::vector<TimedDestroy> timedDestroys_;
    std::unordered_map<std::string, TemplateFactory> templates_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    std::vector<std::unique_ptr<EngineSystem>> addedSystems_;
    int systemWalkDepth_ = 0;
    std::optional<PendingLoad> pendingLoad_;
    std::string activeName_;
    int activeIndex_ = -1;
    int constructionDepth_ = 0;
    size_t deadLiveSlots_ = 0;
    double physicsAccumulator_ = 0.0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace platform
