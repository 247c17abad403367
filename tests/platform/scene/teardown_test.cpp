/*
 * Checks that objects and behaviours being torn down run nothing more than their final hooks, and
 * that hooks which change the object they belong to do not upset the other behaviours. Probes
 * journal their hooks and then run a callback set by the test, which is how a test acts in the
 * middle of a frame, a destroy or a scene load. Most comparisons are exact, so a stray tick or a
 * late delayed call makes them fail.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "platform/scene/behaviour.h"
#include "tests/support/engine_fixture.h"

namespace platform::testing {
namespace {

// Records its hooks; the test decides what each hook does besides.
class Probe : public Behaviour {
  public:
    Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    // Optional; an empty one is skipped. Each receives the probe itself, so a callback can act on
    // its owner without capturing it.
    std::function<void(Probe&)> onEnable, onDisable, onUpdate, onDestroy;

    Routine EveryFrame() {
        // Never ends by itself, so the ticks cease only when the engine stops the routine.
        for (;;) {
            co_await NextFrame();
            Note("tick");
        }
    }
    Routine AtEndOfFrame() {
        for (;;) {
            co_await EndOfFrame();
            Note("end-of-frame");
        }
    }
    void Note(const std::string& what) { journal_.push_back(label_ + ":" + what); }

  protected:
    void OnEnable() override {
        // Written before the callback runs, so entries caused by the callback follow this one in
        // the journal.
        Note("enable");
        if (onEnable) {
            onEnable(*this);
        }
    }
    void OnDisable() override {
        Note("disable");
        if (onDisable) {
            onDisable(*this);
        }
    }
    // Writes no entry of its own, which keeps ordinary frames out of the exact comparisons.
    void OnUpdate() override {
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }

  private:
    Journal& journal_;
    std::string label_;
};

// Entries after the first one equal to mark.
Journal After(const Journal& journal, const std::string& mark) {
    auto it = std::find(journal.begin(), journal.end(), mark);
    // A missing mark also gives an empty result, so a caller expecting nothing after the mark must
    // check separately that the mark is there.
    return it == journal.end() ? Journal{} : Journal(it + 1, journal.end());
}

bool Contains(const Journal& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

using TeardownTest = EngineTest;

TEST_F(TeardownTest, RoutinesAndCallsOfAnObjectDestroyedThisFrameNoLongerRun) {
    struct Case {
        const char* name;
        bool destroyBehaviourOnly;
    };
    for (const Case& c : {Case{"object", false}, Case{"behaviour", true}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // The killer ticks before the victim, so the victim's routines and calls are due in
        // the same frame as the destroy request.
        auto* killer = Make("Killer")->AddBehaviour<Probe>(journal, "killer");
        auto* victim = Make("Victim")->AddBehaviour<Probe>(journal, "victim");
        Frames(1);
        (void)victim->StartRoutine(victim->EveryFrame());
        (void)victim->StartRoutine(victim->AtEndOfFrame());
        // The interval is half a 1/60 s frame, so a call is due in every frame, including the one
        // with the destroy request.
        victim->InvokeRepeating("Repeat", 0.0f, 1.0f / 120.0f, [&] { journal.push_back("call"); });
        Frames(3);
        ASSERT_TRUE(Contains(journal, "victim:tick"));
        ASSERT_TRUE(Contains(journal, "call"));
        // The victim pointer and the flag are copied into the closure; the journal entry marks the
        // moment after which nothing but tear-down may appear.
        killer->onUpdate = [&, victim, only = c.destroyBehaviourOnly](Probe& self) {
            self.Note("kill");
            if (only) {
                engine.Destroy(victim);
            } else {
                engine.Destroy(victim->gameObject());
            }
            // Makes the kill happen once. Clearing the function also destroys the closure that is
            // running, so nothing captured may be used after this line.
            self.onUpdate = nullptr;
        };
        Frames(3);
        // Covers the rest of the killing frame and two more: no tick, delayed call or end-of-frame
        // entry follows the request.
        EXPECT_EQ(After(journal, "killer:kill"), (Journal{"victim:disable", "victim:destroy"}));
        // Removes the killer so that it cannot tick in the next case.
        engine.Destroy(killer->gameObject());
        Frames(1);
    }
}

TEST_F(TeardownTest, WhatIsAddedToAnObjectAfterItsDestroyRunsNoHooks) {
    SceneObject* doomed = Make("Doomed");
    Ref<SceneObject> doomedRef(doomed);
    Frames(1);
    engine.Destroy(doomed);
    // The object is still allocated until the frame ends, so adding to it works, but neither this
    // behaviour nor the child's below may run a hook.
    doomed->AddBehaviour<Probe>(journal, "late");
    SceneObject* child = Make("LateChild", doomed);
    child->AddBehaviour<Probe>(journal, "child");
    // A child made under a doomed parent is already hidden from lookups, before any frame has run.
    EXPECT_EQ(engine.Find("LateChild", true), nullptr);
    Frames(2);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(journal, Journal{});
}

TEST_F(TeardownTest, AChildOfADestroyedObjectCannotBeMovedOutOfItsWay) {
    SceneObject* parent = Make("Parent");
    SceneObject* child = Make("Child", parent);
    child->AddBehaviour<Probe>(journal, "child");
    Ref<SceneObject> childRef(child);
    Frames(1);
    engine.Destroy(parent);
    // Asks to make the child a root after its parent's destroy request. The child was doomed along
    // with the parent, so it must go all the same.
    child->SetParent(nullptr);
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal, (Journal{"child:enable", "child:disable", "child:destroy"}));
}

TEST_F(TeardownTest, CallsAskedForWhileBeingDestroyedNeverRun) {
    struct Case {
        const char* name;
        bool bySceneLoad;
    };
    engine.scenes().Register("A", 0, nullptr);
    engine.scenes().Register("B", 1, nullptr);
    for (const Case& c : {Case{"destroy", false}, Case{"scene load", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.LoadSceneNow("A"));
        journal.clear();
        auto* probe = Make("Leaving")->AddBehaviour<Probe>(journal, "leaving");
        // The delayed callbacks are kept after the hook returns, so they copy this pointer to the
        // fixture's journal instead of referring to anything local to the hook.
        Journal* j = &journal;
        probe->onDisable = [j](Probe& self) {
            self.Invoke("Late", 0.1f, [j] { j->push_back("late call"); });
        };
        probe->onDestroy = [j](Probe& self) {
            self.InvokeRepeating("LateRepeat", 0.1f, 0.1f, [j] { j->push_back("late repeat"); });
        };
        Frames(1);
        if (c.bySceneLoad) {
            engine.LoadScene("B");
        } else {
            engine.Destroy(probe->gameObject());
        }
        // Far past the 0.1 s delays, so a call accepted during tear-down would have shown up by
        // now.
        Seconds(0.5);
        EXPECT_EQ(journal, (Journal{"leaving:enable", "leaving:disable", "leaving:destroy"}));
    }
}

TEST_F(TeardownTest, AnEnableHookThatSwitchesItsObjectOffLeavesTheOthersAlone) {
    struct Case {
        const char* name;
        bool createdBefore;  // the behaviours already ran their creation hooks
    };
    for (const Case& c : {Case{"first activation", false}, Case{"reactivation", true}}) {
        SCOPED_TRACE(c.name);
        SceneObject* o = Make("Panel");
        // When false, the behaviours are added to an inactive object and their creation hooks wait
        // for the activation under test. When true, those hooks run at once and the later
        // activation is a repeat.
        o->SetActive(c.createdBefore);
        auto* first = o->AddBehaviour<Probe>(journal, "first");
        o->AddBehaviour<Probe>(journal, "second");
        Frames(1);
        o->SetActive(false);
        journal.clear();
        first->onEnable = [](Probe& self) { self.object().SetActive(false); };
        o->SetActive(true);
        EXPECT_FALSE(o->activeInHierarchy());
        // The first probe switches the object off before the second has been enabled, so the
        // second gets no enable and, having none to undo, no disable either.
        EXPECT_EQ(journal, (Journal{"first:enable", "first:disable"}));

        journal.clear();
        first->onEnable = nullptr;
        o->SetActive(true);
        // The interrupted activation leaves the second probe able to be enabled normally the next
        // time.
        EXPECT_EQ(journal, (Journal{"first:enable", "second:enable"}));
        engine.Destroy(o);
        Frames(1);
    }
}

TEST_F(TeardownTest, ADisableHookThatSwitchesItsObjectBackOnLeavesTheOthersEnabled) {
    SceneObject* o = Make("Panel");
    auto* first = o->AddBehaviour<Probe>(journal, "first");
    o->AddBehaviour<Probe>(journal, "second");
    Frames(1);
    journal.clear();
    first->onDisable = [](Probe& self) {
        // Cleared first so that a later disable, such as the one at tear-down, does not switch the
        // object on again. The lambda captures nothing, so the code after this needs only its
        // argument.
        self.onDisable = nullptr;
        self.object().SetActive(true);
    };
    o->SetActive(false);
    EXPECT_TRUE(o->activeInHierarchy());
    // The second probe was still enabled when the object came back on, so it sees neither a
    // disable nor a repeated enable.
    EXPECT_EQ(journal, (Journal{"first:disable", "first:enable"}));
}

class SceneTeardownTest : public EngineTest {
  protected:
    void SetUp() override {
        engine.scenes().Register("A", 0, nullptr);
        engine.scenes().Register("B", 1, nullptr);
        ASSERT_TRUE(engine.LoadSceneNow("A"));
    }
};

TEST_F(SceneTeardownTest, APersistentObjectDestroyedByALeavingSceneIsTornDown) {
    struct Case {
        const char* name;
        bool child;
    };
    for (const Case& c :
         {Case{"persistent root", false}, Case{"child of a persistent root", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.LoadSceneNow("A"));
        journal.clear();
        SceneObject* keeper = Make("Keeper");
        engine.DontDestroyOnLoad(keeper);
        // Either the persistent root itself is destroyed or only a child of it, in which case the
        // root has to survive.
        SceneObject* doomed = c.child ? Make("Helper", keeper) : keeper;
        auto* helper = doomed->AddBehaviour<Probe>(journal, "helper");
        (void)helper->StartRoutine(helper->EveryFrame());
        Ref<SceneObject> doomedRef(doomed);
        Ref<SceneObject> keeperRef(keeper);
        auto* owner = Make("SceneOwner")->AddBehaviour<Probe>(journal, "owner");
        // Runs while the scene load is tearing down this scene's objects, so the destroy request
        // for the persistent object arrives in the middle of the load. The checked reference is
        // copied into the closure and read only at that moment.
        owner->onDestroy = [this, doomedRef](Probe&) { engine.Destroy(doomedRef.get()); };
        Frames(1);
        engine.LoadScene("B");
        Frames(1);
        ASSERT_EQ(engine.activeSceneName(), "B");
        EXPECT_FALSE(doomedRef);
        EXPECT_EQ(static_cast<bool>(keeperRef), c.child);
        // Needed before the comparison below, which would also pass if the helper had never been
        // destroyed.
        EXPECT_TRUE(Contains(journal, "helper:destroy"));
        Frames(3);
        // The helper's endless routine would add a tick in each of these three frames if it had
        // outlived its owner.
        EXPECT_EQ(After(journal, "helper:destroy"), Journal{});
        if (keeperRef) {
            // Scene loads leave a persistent object alone, so a surviving one has to be removed
            // explicitly.
            engine.Destroy(keeperRef.get());
            Frames(1);
        }
    }
}

TEST_F(SceneTeardownTest, ATimedDestroyOfAPersistentObjectOutlivesASceneLoad) {
    SceneObject* keeper = Make("Keeper");
    keeper->AddBehaviour<Probe>(journal, "keeper");
    engine.DontDestroyOnLoad(keeper);
    Ref<SceneObject> keeperRef(keeper);
    engine.Destroy(keeper, 1.0f);
    Seconds(0.2);
    engine.LoadScene("B");
    // 0.5 s have passed in all, so the 1.0 s timer is still pending after the load. The next 0.7 s
    // take the total to 1.2 s, and the object goes only if the load kept the timer.
    Seconds(0.3);
    ASSERT_EQ(engine.activeSceneName(), "B");
    EXPECT_TRUE(keeperRef);
    Seconds(0.7);
    EXPECT_FALSE(keeperRef);
    EXPECT_TRUE(Contains(journal, "keeper:destroy"));
}

}  // namespace
}  // namespace platform::testing
