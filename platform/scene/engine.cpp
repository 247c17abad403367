/*
 * Owns the object tree and the systems, and runs both through a fixed frame order. New behaviours
 * enter pending_ and are created at once or when the outermost construction ends; the next frame
 * gives them a slot in live_, which the hook walks read. Destroy marks and queues, and
 * FlushDestroys later runs the hooks and frees. Queued scene loads wait for AdvancePendingLoad,
 * while LoadSceneNow switches on the spot. Hooks may call back into the engine, so flags are set
 * before a hook runs, and lists are walked by index or swapped out first.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/log.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : previous_(g_current) {
    g_current = this;
}

Engine::~Engine() {
    tearingDown_ = true;
    // Objects go before the systems, so their destruction hooks run while the systems still exist.
    DestroyAllNow(false);
    systems_.clear();
    g_current = previous_ == this ? nullptr : previous_;
}

Engine& Engine::Current() {
    assert(g_current && "no engine exists");
    return *g_current;
}

Engine* Engine::CurrentOrNull() noexcept {
    return g_current;
}

// ---------------------------------------------------------------------------------------------
// The frame. Its order is the engine's contract; every later layer hooks in at one point.
// ---------------------------------------------------------------------------------------------
void Engine::Frame(double realDelta) {
    // Restored at the end, so an engine stepped from inside another engine's frame hands Current()
    // back to the outer one.
    Engine* outer = g_current;
    g_current = this;
    inFrame_ = true;

    clock_.BeginFrame(realDelta);
    FlushPendingBehaviours();  // behaviours created since the last frame join now
    // Each system step walks the systems in the order of system_order.h.
    ForEachSystem([&](EngineSystem& s) { s.BeginFrame(); });  // input, interface events, audio
    // Runs ahead of the walks below because ForEachLive visits started behaviours; one started
    // here gets its physics steps and OnUpdate in this same frame.
    RunStarts();
    RunPhysicsSteps();  // fixed steps with their contact and trigger events
    ForEachLive([](Behaviour& b) { b.OnUpdate(); });
    routines_.Tick();
    delayedCalls_.Tick();
    ForEachSystem([&](EngineSystem& s) { s.Animate(); });  // tweens
    ForEachLive([](Behaviour& b) { b.OnLateUpdate(); });
    // Comes before the load and the drawing, so objects destroyed during the updates are gone by
    // the time the systems draw.
    FlushDestroys();
    AdvancePendingLoad();
    ForEachSystem([&](EngineSystem& s) { s.Draw(); });
    routines_.TickEndOfFrame();
    // Catches destroys asked for while drawing or by end-of-frame routines, which would otherwise
    // stay until the next frame.
    FlushDestroys();
    ForEachSystem([&](EngineSystem& s) { s.EndFrame(); });

    inFrame_ = false;
    g_current = outer;
}

void Engine::StepFrames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) {
        Frame(frameSeconds);
    }
}

void Engine::StepSeconds(double seconds, double frameSeconds) {
    // Rounds to the nearest whole frame: 1.0 second at 0.3 per frame is 3.33, so 3 frames run.
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5);
    StepFrames(std::max(frames, 0), frameSeconds);
}

// Calls the hook on started behaviours that are active and enabled. The test is made right before
// each call, so a behaviour that an earlier hook switched off or destroyed is skipped. Slots can
// be null, since tear-down empties them without closing the gap.
template <class Hook>
void Engine::ForEachLive(Hook&& hook) {
    // Behaviours registered during the walk wait in pending_, so live_ does not grow here.
    for (size_t i = 0; i < live_.size(); ++i) {
        Behaviour* b = live_[i];
        if (b && b->state_ == Behaviour::State::Started && b->isActiveAndEnabled()) {
            hook(*b);
        }
    }
}

void Engine::RunStarts() {
    if (needsStart_.empty()) {
        return;
    }
    // Behaviours on inactive objects wait here for many frames; reuse the buffers.
    startBatch_.swap(needsStart_);
    needsStart_.clear();
    startWaiting_.clear();
    for (Behaviour* b : startBatch_) {
        // Dropped from the queue altogether, since a destroyed behaviour will not start.
        if (b->destroyRequested_) {
            continue;
        }
        if (b->state_ == Behaviour::State::Created && b->isActiveAndEnabled()) {
            // Set before the hook, so OnStart cannot run a second time if the hook leads back
            // here.
            b->state_ = Behaviour::State::Started;
            b->OnStart();
        } else if (b->state_ != Behaviour::State::Started) {
            // Created but disabled or inactive behaviours stay in the queue and are tried again
            // next frame.
            startWaiting_.push_back(b);
        }
    }
    // Starts may have queued further behaviours; they stay for a later frame.
    startWaiting_.insert(startWaiting_.end(), needsStart_.begin(), needsStart_.end());
    // Those that waited longer come first, followed by those queued during this pass.
    needsStart_.swap(startWaiting_);
    startBatch_.clear();
}

void Engine::RunPhysicsSteps() {
    const double step = clock_.fixedDeltaTime;
    // Leftover time carries over. With a step of 0.02, a frame of 0.05 scaled seconds runs two
    // steps and leaves about 0.01 for the next frame.
    physicsAccumulator_ += clock_.deltaTime;
    // Bounds the catch-up work of one frame. With the clock's defaults, 0.333 / 0.02 is 16.67, cut
    // to 16, plus 1 gives 17 steps.
    const int maxSteps = static_cast<int>(clock_.maximumDeltaTime / step) + 1;
    int steps = 0;
    // The small tolerance stops rounding error from delaying a step that is due.
    while (physicsAccumulator_ + 1e-9 >= step && steps < maxSteps) {
        physicsAccumulator_ -= step;
        ++steps;
        clock_.fixedTime += step;
        clock_.inPhysicsStep = true;
        ForEachLive([](Behaviour& b) { b.OnPhysicsStep(); });
        ForEachSystem([&](EngineSystem& s) { s.PhysicsStep(static_cast<float>(step)); });
        clock_.inPhysicsStep = false;
    }
    if (steps == maxSteps) {
        // At the limit the remaining backlog is dropped, so one slow frame does not burden the
        // following ones with extra steps.
        physicsAccumulator_ = 0.0;
    }
}

// ---------------------------------------------------------------------------------------------
// Objects and behaviours
// ---------------------------------------------------------------------------------------------
SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* raw = owned.get();
    raw->parent_ = parent;
    // A child added under a destroyed parent starts out marked, so it does not count as usable
    // before it goes.
    raw->destroyRequested_ = parent && parent->destroyRequested_;  // freed with its parent
    (parent ? parent->children_ : roots_).push_back(std::move(owned));
    raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    return raw;
}

void Engine::RegisterBehaviour(Behaviour& b) {
    // Joining live_ waits for the next frame whatever happens below, so a walk in progress does
    // not meet the new behaviour.
    pending_.push_back(&b);
    if (constructionDepth_ > 0) {
        // While a construction is open, creation is put off so that OnCreate finds the rest of the
        // batch built. The flag tells OnObjectActivated to leave this behaviour to the queue.
        b.queuedForCreate_ = true;
        createQueue_.emplace_back(&b);
    } else {
        AwakenBehaviour(b);
    }
}

void Engine::AwakenBehaviour(Behaviour& b) {
    b.queuedForCreate_ = false;
    if (b.state_ != Behaviour::State::Constructed || b.destroyRequested_ ||
        !b.object_->activeInHierarchy()) {
        return;  // an inactive object's behaviours are created when it is first activated
    }
    // State and start queue are settled before OnCreate, which may switch the object off and on;
    // the activation then finds the behaviour already created.
    b.state_ = Behaviour::State::Created;
    needsStart_.push_back(&b);
    b.OnCreate();
    // Checked afresh because OnCreate may have disabled or destroyed the behaviour or deactivated
    // its object. If it was enabled along the way, RunEnable ignores the repeat.
    if (b.enabled_ && !b.destroyRequested_ && b.object_->activeInHierarchy()) {
        RunEnable(b);
    }
}

void Engine::EndConstruction() {
    // Constructions can nest; the queue is handled when the outermost one ends.
    if (--constructionDepth_ > 0) {
        return;
    }
    // Creation hooks may construct more; drain until nothing new is queued.
    while (!createQueue_.empty()) {
        std::vector<Ref<Behaviour>> batch;
        // Hooks may add to createQueue_, so the batch is taken out before it is walked.
        batch.swap(createQueue_);
        for (auto& ref : batch) {
            // An earlier hook in the batch may have led to this behaviour being freed; its Ref
            // then gives null.
            if (Behaviour* b = ref.get()) {
                AwakenBehaviour(*b);
            }
        }
    }
}

void Engine::RunEnable(Behaviour& b) {
    // enableNotified_ pairs the hooks: OnEnable does not run twice without an OnDisable between,
    // and OnDisable does not run without an OnEnable before it.
    if (b.enableNotified_) {
        return;
    }
    b.enableNotified_ = true;
    b.OnEnable();
}

void Engine::RunDisable(Behaviour& b) {
    if (!b.enableNotified_) {
        return;
    }
    b.enableNotified_ = false;
    b.OnDisable();
}

void Engine::OnObjectActivated(SceneObject& o) {
    // A hook may switch the object off again; the remaining behaviours then stay as they are.
    for (size_t i = 0; i < o.behaviours_.size() && o.activeInHierarchy(); ++i) {
        Behaviour& b = *o.behaviours_[i];
        if (b.destroyRequested_ || b.queuedForCreate_) {
            continue;
        }
        if (b.state_ == Behaviour::State::Constructed) {
            AwakenBehaviour(b);
        } else if (b.enabled_) {
            RunEnable(b);
        }
    }
}

void Engine::OnObjectDeactivated(SceneObject& o) {
    // Likewise, a hook that switches the object back on leaves the rest enabled.
    for (size_t i = 0; i < o.behaviours_.size() && !o.activeInHierarchy(); ++i) {
        Behaviour& b = *o.behaviours_[i];
        // Routines stop even on a disabled behaviour, for which RunDisable does nothing. The
        // object is already inactive, so OnDisable cannot start new ones.
        b.StopAllRoutines();
        RunDisable(b);
    }
}

void Engine::FlushPendingBehaviours() {
    for (Behaviour* b : pending_) {
        // Remembers the slot so that tear-down can empty it without searching live_.
        b->liveIndex_ = static_cast<int>(live_.size());
        live_.push_back(b);
    }
    pending_.clear();
    // Compacts when more than 64 slots are dead and they exceed a quarter of the list: 100 dead of
    // 300 compacts, 100 of 500 does not. Survivors move, so their liveIndex_ must be renumbered.
    if (deadLiveSlots_ > 64 && deadLiveSlots_ * 4 > live_.size()) {
        std::erase(live_, nullptr);
        for (size_t i = 0; i < live_.size(); ++i) {
            live_[i]->liveIndex_ = static_cast<int>(i);
        }
        deadLiveSlots_ = 0;
    }
}

size_t Engine::behaviourCount() const noexcept {
    // Dead slots are still part of live_, and new behaviours have no slot until the next frame.
    return live_.size() - deadLiveSlots_ + pending_.size();
}

void Engine::Destroy(SceneObject* object, float delaySeconds) {
    if (!object || object->destroyRequested_) {
        return;
    }
    if (delaySeconds > 0.0f) {
        // Nothing is marked yet: until the scaled time is reached, the object keeps ticking and
        // can be found. The Ref allows it to be destroyed earlier by other means.
        timedDestroys_.push_back({Ref<SceneObject>(object), clock_.time + delaySeconds});
        return;
    }
    // The whole subtree stops ticking and cannot be found from now on.
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
        o.destroyRequested_ = true;
        for (auto& b : o.behaviours_) {
            b->destroyRequested_ = true;
        }
        for (auto& c : o.children_) {
            mark(*c);
        }
    };
    mark(*object);
    // The top object alone is queued; its descendants are torn down and freed with it.
    destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Behaviour* behaviour) {
    if (!behaviour || behaviour->destroyRequested_) {
        return;
    }
    // The flag stops the ticks at once, while the hooks and the freeing wait for FlushDestroys.
    behaviour->destroyRequested_ = true;
    destroyBehaviours_.emplace_back(behaviour);
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) {
        return;
    }
    if (object->parent_) {
        object->root()->persistent_ = true;  // engines keep the whole root
        return;
    }
    object->persistent_ = true;
}

bool Engine::IsPersistent(const SceneObject* object) const {
    if (!object) {
        return false;
    }
    // Persistence is stored on the root, so a child's answer is that of its topmost ancestor.
    const SceneObject* o = object;
    while (o->parent_) {
        o = o->parent_;
    }
    return o->persistent_;
}

void Engine::FlushDestroys() {
    for (size_t i = 0; i < timedDestroys_.size();) {
        if (clock_.time >= timedDestroys_[i].at) {
            // Destroy ignores null, so an object that has gone in the meantime just loses its
            // timed entry.
            Destroy(timedDestroys_[i].object.get());
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Destruction hooks may destroy more; repeat until both queues are empty.
    while (!destroyObjects_.empty() || !destroyBehaviours_.empty()) {
        std::vector<Ref<Behaviour>> behaviours;
        // Taken out first, since hooks run below may queue more; those are handled by the next
        // round of the loop.
        behaviours.swap(destroyBehaviours_);
        for (auto& ref : behaviours) {
            Behaviour* b = ref.get();
            if (!b || b->object_->destroyRequested_) {
                continue;  // its object's tear-down handles it
            }
            TearDownBehaviour(*b);
            auto& list = b->object_->behaviours_;
            // Removing the entry from the object's list frees the behaviour, so it has to follow
            // the tear-down.
            std::erase_if(list, [b](const auto& p) { return p.get() == b; });
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects) {
            SceneObject* o = ref.get();
            if (!o) {
                continue;
            }
            // When a child and then its parent are destroyed in one frame, both are queued. The
            // child is skipped here and the parent's tear-down covers both, so the parent's hooks
            // run first.
            bool ancestorQueued = false;
            for (SceneObject* p = o->parent_; p && !ancestorQueued; p = p->parent_) {
                ancestorQueued =
                    std::any_of(objects.begin(), objects.end(),
                                [p](const Ref<SceneObject>& r) { return r.get() == p; });
            }
            if (ancestorQueued) {
                continue;  // freed with its ancestor
            }
            // The whole subtree runs its hooks before any of it is freed, so a hook can still
            // reach the other objects in the tree.
            TearDownTree(*o);
            FreeObject(o);
        }
    }
}

void Engine::TearDownBehaviour(Behaviour& b) {
    b.destroyRequested_ = true;
    // destroyRequested_ is already set, so StartRoutine refuses new routines from the hooks that
    // follow.
    b.StopAllRoutines();
    RunDisable(b);
    // OnDestroy answers OnCreate: a behaviour whose object was never activated gets neither.
    if (b.state_ != Behaviour::State::Constructed) {
        b.OnDestroy();
    }
    // After the hooks, which may still have asked for calls: none may outlive the behaviour.
    delayedCalls_.CancelAll(&b);
    if (b.liveIndex_ >= 0) {
        // The slot is emptied, not erased, because a walk over live_ may be under way and the
        // other indices must hold.
        live_[static_cast<size_t>(b.liveIndex_)] = nullptr;
        b.liveIndex_ = -1;
        ++deadLiveSlots_;
    } else {
        // Without a slot it is still waiting in pending_, and left there it would enter live_ as a
        // dangling pointer.
        std::erase(pending_, &b);
    }
    std::erase(needsStart_, &b);
}

void Engine::TearDownTree(SceneObject& o) {
    o.destroyRequested_ = true;
    // Walked by index with the size read each time, since a destruction hook may add behaviours or
    // children.
    for (size_t i = 0; i < o.behaviours_.size(); ++i) {
        TearDownBehaviour(*o.behaviours_[i]);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        TearDownTree(*o.children_[i]);
    }
}

void Engine::FreeObject(SceneObject* o) {
    auto& list = o->parent_ ? o->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
    if (it != list.end()) {
        // Held until the block ends, so the object's destructor runs after its entry has left the
        // list.
        std::unique_ptr<SceneObject> doomed = std::move(*it);
        list.erase(it);
    }
}

void Engine::DestroyAllNow(bool keepPersistent) {
    // Pointers are gathered first because tear-down hooks may create roots, which would disturb a
    // walk over roots_.
    std::vector<SceneObject*> doomed;
    for (auto& r : roots_) {
        if (!keepPersistent || !r->persistent_) {
            doomed.push_back(r.get());
        }
    }
    for (SceneObject* o : doomed) {
        TearDownTree(*o);
    }
    // One pass over the roots: freeing them one by one would search the list each time. A
    // persistent root that a destruction hook asked to destroy has not been torn down yet; it
    // stays for the flush below.
    std::vector<std::unique_ptr<SceneObject>> freed;
    // TearDownTree has marked the doomed roots, and that mark selects them here. Survivors keep
    // their order, which decides which object Find meets first.
    auto kept = std::stable_partition(roots_.begin(), roots_.end(), [&](const auto& r) {
        return !r->destroyRequested_ || (keepPersistent && r->persistent_);
    });
    std::move(kept, roots_.end(), std::back_inserter(freed));
    roots_.erase(kept, roots_.end());
    // Frees the objects once roots_ no longer lists them.
    freed.clear();
    if (keepPersistent) {
        // Destroys asked for by the hooks above, and timed ones, concern surviving objects.
        FlushDestroys();
        return;
    }
    destroyObjects_.clear();
    destroyBehaviours_.clear();
    timedDestroys_.clear();
}

// ---------------------------------------------------------------------------------------------
// Finding
// ---------------------------------------------------------------------------------------------
namespace {
SceneObject* FindNamed(const SceneObject& o, std::string_view name, bool includeInactive) {
    // Leaves out the whole branch, because objects below an inactive one are inactive too.
    if (!includeInactive && !o.activeInHierarchy()) {
        return nullptr;
    }
    if (o.name() == name && !o.isDestroyed()) {
        return const_cast<SceneObject*>(&o);
    }
    // Depth first: a match deep under the first child wins over one directly under the second.
    for (const auto& c : o.children()) {
        if (SceneObject* found = FindNamed(*c, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

SceneObject* Engine::Find(std::string_view pathOrName, bool includeInactive) const {
    const size_t slash = pathOrName.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& r : roots_) {
            if (SceneObject* found = FindNamed(*r, pathOrName, includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    const std::string_view rootName = pathOrName.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name() != rootName || r->isDestroyed()) {
            continue;
        }
        // For "World/Player/Gun" the root named World is asked for "Player/Gun". If it has no
        // match, further roots of the same name are tried.
        SceneObject* found = r->Find(pathOrName.substr(slash + 1));
        if (found && (includeInactive || found->activeInHierarchy())) {
            return found;
        }
    }
    return nullptr;
}

void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    // Visits a parent before its children, inactive and destroyed objects included, so callers
    // filter for themselves. Index loops allow visit to add objects.
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        visit(o);
        for (size_t i = 0; i < o.children_.size(); ++i) {
            walk(*o.children_[i]);
        }
    };
    for (size_t i = 0; i < roots_.size(); ++i) {
        walk(*roots_[i]);
    }
}

std::vector<SceneObject*> Engine::FindAllNamed(std::string_view name, bool includeInactive) const {
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& o) {
        if (o.name() == name && !o.isDestroyed() && (includeInactive || o.activeInHierarchy())) {
            found.push_back(&o);
        }
    });
    return found;
}

std::vector<SceneObject*> Engine::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& o) {
        if (o.tag() == tag && !o.isDestroyed() && o.activeInHierarchy()) {
            found.push_back(&o);
        }
    });
    return found;
}

// ---------------------------------------------------------------------------------------------
// Templates
// ---------------------------------------------------------------------------------------------
void Engine::RegisterTemplate(std::string name, TemplateFactory factory) {
    // Registering a name again replaces the earlier factory.
    templates_[std::move(name)] = std::move(factory);
}

bool Engine::HasTemplate(std::string_view name) const {
    return templates_.find(std::string(name)) != templates_.end();
}

SceneObject* Engine::Instantiate(std::string_view templateName, const glm::vec3& position,
                                 const glm::quat& rotation, SceneObject* parent) {
    auto it = templates_.find(std::string(templateName));
    if (it == templates_.end()) {
        LogError("no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    return Instantiate(it->second, position, rotation, parent);
}

SceneObject* Engine::Instantiate(const TemplateFactory& factory, const glm::vec3& position,
                                 const glm::quat& rotation, SceneObject* parent) {
    return Construct([&]() -> SceneObject* {
        SceneObject* root = factory(*this, parent);
        if (root) {
            // Placed inside the construction, so the root has its position and rotation before the
            // queued OnCreate hooks run.
            root->setPosition(position);
            root->setRotation(rotation);
        }
        return root;
    });
}

// ---------------------------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------------------------
void Engine::QueueLoad(const SceneDefinition* scene, std::shared_ptr<AsyncSceneLoad> async) {
    // The newest request wins; one it replaces never finishes, so its waiters are told so.
    if (pendingLoad_ && pendingLoad_->async && pendingLoad_->async != async) {
        // Waiters may be polling the replaced operation, which will not reach isDone.
        pendingLoad_->async->failed = true;
    }
    // Stores a copy of the definition, so later changes to the build list do not affect the
    // waiting load.
    pendingLoad_ = PendingLoad{*scene, std::move(async), 0};
}

void Engine::LoadScene(std::string_view name) {
    const SceneDefinition* scene = scenes_.Find(name);
    if (!scene) {
        LogError("scene \"" + std::string(name) + "\" is not in the build list");
        return;
    }
    // Takes effect when a frame reaches AdvancePendingLoad; the caller's scene stays in place
    // until then.
    QueueLoad(scene, nullptr);
}

void Engine::LoadScene(int buildIndex) {
    const SceneDefinition* scene = scenes_.Find(buildIndex);
    if (!scene) {
        LogError("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    QueueLoad(scene, nullptr);
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(std::string_view name) {
    // The caller gets an operation even for an unknown scene, with failed already set.
    auto op = std::make_shared<AsyncSceneLoad>();
    if (const SceneDefinition* scene = scenes_.Find(name)) {
        QueueLoad(scene, op);
    } else {
        LogError("scene \"" + std::string(name) + "\" is not in the build list");
        op->failed = true;
    }
    return op;
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncSceneLoad>();
    if (const SceneDefinition* scene = scenes_.Find(buildIndex)) {
        QueueLoad(scene, op);
    } else {
        LogError("no scene with build index " + std::to_string(buildIndex));
        op->failed = true;
    }
    return op;
}

void Engine::ReloadScene() {
    // Does nothing, and logs nothing, when the active name is not in the build list.
    if (const SceneDefinition* scene = scenes_.Find(activeName_)) {
        QueueLoad(scene, nullptr);
    }
}

bool Engine::LoadSceneNow(std::string_view name) {
    const SceneDefinition* scene = scenes_.Find(name);
    if (!scene) {
        LogError("scene \"" + std::string(name) + "\" is not in the build list");
        return false;
    }
    // The old scene's objects are freed before this returns, persistent ones excepted, so the
    // caller must not use pointers to them afterwards. A load already queued stays queued and
    // replaces this scene later.
    SwitchScene(*scene);
    return true;
}

void Engine::AdvancePendingLoad() {
    if (!pendingLoad_) {
        return;
    }
    PendingLoad& load = *pendingLoad_;
    if (load.async) {
        // An asynchronous load reports progress over a few frames before it may activate.
        constexpr int kLoadingFrames = 6;
        if (load.framesLoading < kLoadingFrames) {
            ++load.framesLoading;
            // Six frames raise progress by 0.15 each, from 0.15 to 0.9. The seventh may switch,
            // and progress rests at 0.9 while allowSceneActivation is off.
            load.async->progress = 0.9f * static_cast<float>(load.framesLoading) / kLoadingFrames;
            return;
        }
        if (!load.async->allowSceneActivation) {
            return;
        }
    }
    SceneDefinition scene = std::move(load.scene);
    std::shared_ptr<AsyncSceneLoad> async = load.async;
    // Cleared before the switch, because hooks or build code may queue another load, which must
    // survive and would overwrite what load refers to.
    pendingLoad_.reset();
    SwitchScene(std::move(scene));
    if (async) {
        // Completion is reported after the new scene has been built, so waiters find its objects
        // in place.
        async->progress = 1.0f;
        async->isDone = true;
    }
}

// Takes its own copy: the build code may register scenes, which moves the build list.
void Engine::SwitchScene(SceneDefinition scene) {
    // Systems hear of the unload while the old scene's objects still exist.
    ForEachSystem([&](EngineSystem& s) { s.SceneUnloading(); });
    FlushDestroys();
    DestroyAllNow(true);
    // Set between tear-down and build: destruction hooks still see the old scene as active, the
    // build code sees the new one.
    activeName_ = scene.name;
    activeIndex_ = scene.buildIndex;
    if (scene.build) {
        Construct([&] { scene.build(*this); });
    }
}

// ---------------------------------------------------------------------------------------------
// Systems and application state
// ---------------------------------------------------------------------------------------------
void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    EngineSystem& ref = *system;
    // typeid of a reference gives the system's concrete class, which becomes its key.
    AddSystemOfType(typeid(ref), std::move(system));
}

void Engine::AddSystemOfType(std::type_index type, std::unique_ptr<EngineSystem> system) {
    // The system can be looked up by type from here on, even if it has yet to join the loop. A
    // second system of the same type takes over the entry.
    systemsByType_[type] = system.get();
    if (systemWalkDepth_ > 0) {
        addedSystems_.push_back(std::move(system));  // joins the loop once the walk is over
        return;
    }
    systems_.push_back(std::move(system));
    // Systems with equal order() keep the order in which they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

template <class Call>
void Engine::ForEachSystem(Call&& call) {
    // A depth rather than a flag, because a system's step can start another walk, for instance by
    // switching scenes.
    ++systemWalkDepth_;
    for (size_t i = 0; i < systems_.size(); ++i) {
        call(*systems_[i]);
    }
    // New systems are merged when the outermost walk ends, since sorting earlier would move
    // systems under a running loop. They miss that walk and take part in the next one, possibly in
    // the same frame.
    if (--systemWalkDepth_ == 0 && !addedSystems_.empty()) {
        std::vector<std::unique_ptr<EngineSystem>> added;
        added.swap(addedSystems_);
        for (auto& system : added) {
            systems_.push_back(std::move(system));
        }
        std::stable_sort(systems_.begin(), systems_.end(),
                         [](const auto& a, const auto& b) { return a->order() < b->order(); });
    }
}

void Engine::SetApplicationPaused(bool paused) {
    for (size_t i = 0; i < live_.size(); ++i) {
        // Unlike the frame hooks, this also reaches behaviours that are created but not started;
        // those still in pending_ are not told.
        if (Behaviour* b = live_[i]; b && b->isActiveAndEnabled()) {
            BehaviourHooks::ApplicationPause(*b, paused);
        }
    }
}

void Engine::Quit() {
    if (quitRequested_) {
        return;
    }
    // Set before the hooks, so a hook that calls Quit again does not notify everyone twice.
    quitRequested_ = true;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (Behaviour* b = live_[i]; b && b->isActiveAndEnabled()) {
            BehaviourHooks::ApplicationQuit(*b);
        }
    }
}

}  // namespace platform
