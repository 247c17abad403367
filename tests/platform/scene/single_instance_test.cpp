/*
 * Checks how a behaviour type keeps a single registered instance under two rules for duplicates,
 * and whether that instance survives a scene load. Each test adds behaviours to named objects,
 * then compares the static instance pointer and the journal of registration hooks. The pointer is
 * static, so it outlives any one engine and has to be cleared whenever its behaviour is freed.
 */
#include "platform/scene/single_instance.h"

#include <string>

#include "tests/support/engine_fixture.h"

namespace platform::testing {
namespace {

// Records its hooks in a journal, labelled by its object's name.
template <DuplicateRule rule, bool persistent>
class Recorder : public SingleInstance<Recorder<rule, persistent>, rule, persistent> {
  public:
    // Static and separate for each combination of template arguments, so every alias below needs
    // its own assignment.
    static inline Journal* journal = nullptr;

  protected:
    void OnSingletonCreate() override { Note("create"); }
    void OnSingletonDestroy() override { Note("destroy"); }

  private:
    // The base class depends on the template parameters, so object() is found only through the
    // this pointer.
    void Note(const char* hook) { journal->push_back(this->object().name() + ":" + hook); }
};

using KeepsFirst = Recorder<DuplicateRule::KeepFirst, false>;
using KeepsNewest = Recorder<DuplicateRule::KeepNewest, false>;
using KeepsFirstAcrossLoads = Recorder<DuplicateRule::KeepFirst, true>;

class SingleInstanceTest : public EngineTest {
  protected:
    // The test framework builds a new fixture for each test, so the static pointers are redirected
    // to the current journal before any recorder can write to it.
    SingleInstanceTest() {
        KeepsFirst::journal = &journal;
        KeepsNewest::journal = &journal;
        KeepsFirstAcrossLoads::journal = &journal;
    }
};

TEST_F(SingleInstanceTest, TheFirstRegistersAndADuplicateDestroysItselfLeavingItInPlace) {
    SceneObject* first = Make("first");
    auto* kept = first->AddBehaviour<KeepsFirst>();
    EXPECT_EQ(KeepsFirst::instance, kept);
    Make("second")->AddBehaviour<KeepsFirst>();
    Frames(1);
    EXPECT_EQ(engine.Find("second"), nullptr);
    EXPECT_EQ(KeepsFirst::instance, kept);
    // The duplicate gets neither hook: it never registered, so it has no creation to report and
    // nothing to undo when it goes.
    EXPECT_EQ(journal, Journal{"first:create"});

    engine.Destroy(first);
    Frames(1);
    EXPECT_EQ(KeepsFirst::instance, nullptr);
    EXPECT_EQ(journal, (Journal{"first:create", "first:destroy"}));
}

TEST_F(SingleInstanceTest, TheNewestReplacesTheOlderOne) {
    Make("older")->AddBehaviour<KeepsNewest>();
    auto* newest = Make("newest")->AddBehaviour<KeepsNewest>();
    Frames(1);
    EXPECT_EQ(engine.Find("older"), nullptr);
    EXPECT_EQ(KeepsNewest::instance, newest);
    // Replaced, the older one is no longer registered when it goes: no hook, no clearing.
    EXPECT_EQ(journal, (Journal{"older:create", "newest:create"}));
}

TEST_F(SingleInstanceTest, AFreedBehaviourNeverLeavesADanglingInstance) {
    struct Case {
        const char* name;
        bool removeBehaviourOnly;
    };
    for (const Case c : {Case{"object destroyed", false}, Case{"behaviour removed", true}}) {
        SCOPED_TRACE(c.name);
        SceneObject* holder = Make(c.name);
        auto* single = holder->AddBehaviour<KeepsFirst>();
        ASSERT_EQ(KeepsFirst::instance, single);
        if (c.removeBehaviourOnly) {
            // Leaves the holder object alive, so clearing the pointer must follow from the
            // behaviour being freed, not from its object being destroyed.
            engine.Destroy(single);
        } else {
            engine.Destroy(holder);
        }
        Frames(1);
        EXPECT_EQ(KeepsFirst::instance, nullptr);
        // A later one registers again.
        auto* next = Make("next")->AddBehaviour<KeepsFirst>();
        EXPECT_EQ(KeepsFirst::instance, next);
        // Needed for the next round: under the keep-first rule a survivor would make the next
        // holder's behaviour a duplicate, and the assertion on it would fail.
        engine.Destroy(next->gameObject());
        Frames(1);
    }
}

TEST_F(SingleInstanceTest, APersistentInstanceSurvivesASceneLoadAndAPlainOneDoesNot) {
    engine.scenes().Register("A", 0, nullptr);
    engine.scenes().Register("B", 1, nullptr);
    ASSERT_TRUE(engine.LoadSceneNow("A"));
    // The test makes no DontDestroyOnLoad call; the alias's true persistence argument is all that
    // sets this object apart from the plain one.
    auto* persistent = Make("persistent")->AddBehaviour<KeepsFirstAcrossLoads>();
    Make("plain")->AddBehaviour<KeepsFirst>();
    ASSERT_TRUE(engine.LoadSceneNow("B"));
    Frames(1);
    EXPECT_EQ(KeepsFirstAcrossLoads::instance, persistent);
    EXPECT_NE(engine.Find("persistent"), nullptr);
    EXPECT_EQ(KeepsFirst::instance, nullptr);
}

// The engine's tear-down frees what is left; the next engine starts with no instance.
TEST_F(SingleInstanceTest, TearDownClearsTheInstance) {
    {
        // Destroyed at the closing brace with no Destroy call and no frame, so only the engine's
        // own tear-down can clear the pointer.
        Engine other;
        other.CreateObject("left over")->AddBehaviour<KeepsFirst>();
        ASSERT_NE(KeepsFirst::instance, nullptr);
    }
    EXPECT_EQ(KeepsFirst::instance, nullptr);
}

}  // namespace
}  // namespace platform::testing
