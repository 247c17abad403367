/*
 * Checks when the engine calls behaviour hooks and in which order, for objects created, switched
 * off, disabled, destroyed at once or destroyed after a delay. Recorders append "label:hook"
 * entries to the fixture's journal, tests advance the engine with Frames or Seconds, and the
 * journal is compared with the expected sequence. Clearing the journal between steps limits each
 * comparison to what happened since. The last test applies the same idea to engine systems,
 * counting frames instead of hooks.
 */
#include <algorithm>
#include <string>

#include "platform/scene/behaviour.h"
#include "tests/support/engine_fixture.h"

namespace platform::testing {
namespace {

class Recorder : public Behaviour {
  public:
    // Keeps a reference to the journal, so the journal must outlive the recorder; the label is
    // moved into the object.
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    int updates = 0;

  protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        ++updates;
        Note("update");
    }
    void OnPhysicsStep() override { Note("physics"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

  private:
    void Note(const char* hook) { journal_.push_back(label_ + ":" + hook); }
    Journal& journal_;
    std::string label_;
};

// Spawns a child with a recorder during its first update.
class Spawner : public Behaviour {
  public:
    explicit Spawner(Journal& journal) : journal_(journal) {}
    Recorder* spawned = nullptr;

  protected:
    void OnUpdate() override {
        // Without this guard each update would create another object and overwrite the pointer the
        // test reads.
        if (!spawned) {
            spawned = engine().CreateObject("spawned")->AddBehaviour<Recorder>(journal_, "s");
        }
    }

  private:
    Journal& journal_;
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, FirstFrameRunsHooksInEngineOrder) {
    Journal& j = journal;
    Make("a")->AddBehaviour<Recorder>(j, "a");
    // Creation and enabling happen inside AddBehaviour, before any frame has run; the start hook
    // waits for the first frame.
    EXPECT_EQ(j, (Journal{"a:create", "a:enable"}));
    j.clear();
    Frames(1);  // 1/60 s is less than one physics step
    EXPECT_EQ(j, (Journal{"a:start", "a:update", "a:late"}));
    j.clear();
    Frames(1);  // 2/60 s crosses the first 0.02 s step
    // Two frames make 0.0333 s, past one step of 0.02 s but short of the second at 0.04 s, so
    // exactly one physics entry comes, ahead of the update.
    EXPECT_EQ(j, (Journal{"a:physics", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, ConstructionBatchDefersCreationUntilTheWholeTreeExists) {
    Journal& j = journal;
    Recorder* child = nullptr;
    engine.Construct([&] {
        SceneObject* root = Make("root");
        root->AddBehaviour<Recorder>(j, "root");
        child = Make("child", root)->AddBehaviour<Recorder>(j, "child");
        // Checked inside the callback: both behaviours have been added by now, yet neither has run
        // a hook.
        EXPECT_TRUE(j.empty());
    });
    // Each behaviour gets its create and enable as a pair, parent first, rather than all creates
    // followed by all enables.
    EXPECT_EQ(j, (Journal{"root:create", "root:enable", "child:create", "child:enable"}));
}

TEST_F(LifecycleTest, InactiveObjectCreatesItsBehavioursOnFirstActivation) {
    Journal& j = journal;
    SceneObject* o = Make("o");
    // Must come before AddBehaviour, which on an active object would run create and enable at
    // once.
    o->SetActive(false);
    Recorder* r = o->AddBehaviour<Recorder>(j, "o");
    Frames(3);
    EXPECT_TRUE(j.empty());
    o->SetActive(true);
    EXPECT_EQ(j, (Journal{"o:create", "o:enable"}));
    Frames(1);
    // Entries 0 and 1 are the create and enable from the activation, so the first entry of the new
    // frame sits at index 2.
    EXPECT_EQ(j.at(2), "o:start");
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndStopsTicks) {
    Journal& j = journal;
    SceneObject* parent = Make("parent");
    Recorder* child = Make("child", parent)->AddBehaviour<Recorder>(j, "c");
    Frames(1);
    j.clear();
    parent->SetActive(false);
    // The parent carries no recorder, so the child's disable is the only entry.
    EXPECT_EQ(j, (Journal{"c:disable"}));
    EXPECT_FALSE(child->object().activeInHierarchy());
    // Switching the parent off leaves the child's own flag alone; only the state derived from its
    // ancestors changes. That is why reactivating the parent is enough to enable the child again.
    EXPECT_TRUE(child->object().activeSelf());
    const int before = child->updates;
    Frames(5);
    EXPECT_EQ(child->updates, before);
    parent->SetActive(true);
    EXPECT_EQ(j.back(), "c:enable");
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
    Journal& j = journal;
    SceneObject* parent = Make("parent");
    parent->AddBehaviour<Recorder>(j, "p");
    Make("child", parent)->AddBehaviour<Recorder>(j, "c");
    Frames(1);
    Ref<SceneObject> handle(parent);
    engine.Destroy(parent);
    EXPECT_TRUE(handle);  // still there until the frame ends
    // Cleared after the Destroy call, so the disable and destroy entries expected below can only
    // come from the frame that follows, not from the request itself.
    j.clear();
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.Find("child", true), nullptr);
    // No ticks for doomed objects, then disable before destroy, parent before child.
    EXPECT_EQ(j, (Journal{"p:disable", "p:destroy", "c:disable", "c:destroy"}));
}

TEST_F(LifecycleTest, BehaviourCreatedDuringAFrameStartsOnTheNextOne) {
    Journal& j = journal;
    Spawner* spawner = Make("spawner")->AddBehaviour<Spawner>(j);
    Frames(1);
    ASSERT_NE(spawner->spawned, nullptr);
    // The exact match also shows that the new behaviour got no start, update or late update in the
    // frame that created it.
    EXPECT_EQ(j, (Journal{"s:create", "s:enable"}));
    Frames(1);
    EXPECT_EQ(j.at(2), "s:start");
    EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(LifecycleTest, DisabledBehaviourDoesNotStartUntilEnabled) {
    Journal& j = journal;
    Recorder* r = Make("o")->AddBehaviour<Recorder>(j, "o");
    // Runs after create and enable but before the first frame, so the start hook is still owed.
    r->setEnabled(false);
    Frames(2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "o:start"), 0);
    r->setEnabled(true);
    Frames(1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "o:start"), 1);
    // The frame that delivers the owed start also delivers the first update.
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DestroyingOnlyABehaviourKeepsItsObject) {
    Journal& j = journal;
    SceneObject* o = Make("o");
    Recorder* r = o->AddBehaviour<Recorder>(j, "o");
    Frames(1);
    engine.Destroy(r);
    Frames(1);
    EXPECT_EQ(o->GetBehaviour<Recorder>(), nullptr);
    // Only the behaviour is gone; the object can still be found by name.
    EXPECT_EQ(engine.Find("o"), o);
    EXPECT_EQ(j.back(), "o:destroy");
}

// Ways of asking twice for the end of one object; the second ask must change nothing.
struct RepeatedDestroy {
    const char* name;
    // In seconds, passed to the first and second Destroy call; zero means the end of the current
    // frame.
    float firstDelay, secondDelay;
};

TEST_F(LifecycleTest, ASecondDestroyOfTheSameObjectIsANoOp) {
    const RepeatedDestroy kCases[] = {
        {"twice in one frame", 0.0f, 0.0f},
        {"now, then delayed", 0.0f, 0.3f},
        {"delayed, then now", 0.3f, 0.0f},
        {"delayed twice", 0.2f, 0.3f},
    };
    for (const RepeatedDestroy& c : kCases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so an "o:destroy" left by the previous case would spoil the
        // counts below.
        journal.clear();
        SceneObject* o = Make("o");
        o->AddBehaviour<Recorder>(journal, "o");
        Frames(1);
        Ref<SceneObject> handle(o);
        engine.Destroy(o, c.firstDelay);
        engine.Destroy(o, c.secondDelay);
        // Longer than the largest delay, 0.3 s, so both requests have come due by the time of the
        // count.
        Seconds(0.5);
        EXPECT_FALSE(handle);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "o:destroy"), 1);
        // Once freed, a checked reference turns the late ask into a null one.
        engine.Destroy(handle.get());
        Frames(1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "o:destroy"), 1);
    }
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    SceneObject* o = Make("o");
    Ref<SceneObject> handle(o);
    engine.Destroy(o, 0.5f);
    // 0.4 s falls short of the 0.5 s delay; the further 0.2 s below brings the total to 0.6 s,
    // past it.
    Seconds(0.4);
    EXPECT_TRUE(handle);
    Seconds(0.2);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

class LateSystem : public EngineSystem {
  public:
    int frames = 0;
    void BeginFrame() override { ++frames; }
};

// Creates a system on demand from inside a system's hook, as game code does through facades.
class EagerSystem : public EngineSystem {
  public:
    explicit EagerSystem(Engine& e) : engine(e) {}
    [[nodiscard]] int order() const override { return -5; }
    // Asks in every frame, but only the first call has to create the system; the count in the test
    // depends on later calls leaving that one in place.
    void BeginFrame() override { engine.System<LateSystem>(); }
    Engine& engine;
};

TEST_F(LifecycleTest, SystemsCreatedDuringTheFrameJoinAfterTheWalk) {
    engine.AddSystem(std::make_unique<EagerSystem>(engine));
    Frames(1);
    LateSystem* late = engine.FindSystem<LateSystem>();
    ASSERT_NE(late, nullptr);
    // Created while the first frame's BeginFrame calls were being made, it is registered but has
    // not had its own call. Three frames in all therefore give a count of two.
    EXPECT_EQ(late->frames, 0);
    Frames(2);
    EXPECT_EQ(late->frames, 2);
}

}  // namespace
}  // namespace platform::testing
