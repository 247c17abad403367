/*
 * Ends touching pairs by means other than moving apart, and checks that each side hears the right
 * number of exits. A table of endings runs through one common scenario, and two further tests
 * cover a collider switched off and on between steps and a scene unload. In each case the pair is
 * first brought to a confirmed enter, then ended, and the journal is read after more steps.
 */
#include <functional>

#include "tests/platform/physics/physics_fixture.h"

namespace platform::testing {
namespace {

using PairEndingTest = PhysicsTest;

// How a test takes one side out of a steady contact between a driven car and a wall.
struct Ending {
    const char* name;
    // Both objects are passed in because they are created anew for each ending; the table itself
    // holds no pointers.
    std::function<void(Engine&, SceneObject* car, SceneObject* wall)> end;
    size_t wallExits;  // a wall still active and alive hears its exit too
    bool touchingTrigger;
};

// The car hears an exit in each case, even when its own collider is the one disabled. The wall
// hears one only while its object remains active, so deactivating or destroying it gives 0.
const Ending kEndings[] = {
    {"wall collider disabled",
     [](Engine&, SceneObject*, SceneObject* wall) {
         wall->GetBehaviour<Collider>()->setEnabled(false);
     },
     1, false},
    {"car collider disabled",
     [](Engine&, SceneObject* car, SceneObject*) {
         car->GetBehaviour<Collider>()->setEnabled(false);
     },
     1, false},
    {"wall deactivated", [](Engine&, SceneObject*, SceneObject* wall) { wall->SetActive(false); },
     0, false},
    {"wall destroyed", [](Engine& e, SceneObject*, SceneObject* wall) { e.Destroy(wall); }, 0,
     false},
    {"trigger zone destroyed", [](Engine& e, SceneObject*, SceneObject* wall) { e.Destroy(wall); },
     0, true},
};

TEST_F(PairEndingTest, TakingOneSideOutMidContactGivesOneExit) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        journal.clear();
        SceneObject* wall = Box("wall", {3, 0, 0}, {1, 2, 2});
        // Taken before the ending runs, because the raw pointer may no longer be valid when the
        // clean-up needs it.
        const Ref<SceneObject> wallRef(wall);
        wall->GetBehaviour<Collider>()->setIsTrigger(ending.touchingTrigger);
        Record(wall);
        // The car's front is at 2.4 and the wall's face at 2.5. At 0.02 m a step they meet after
        // about 5 steps, well within the 10 below.
        RigidBody* car = DrivenBox("car", {1.9f, 0, 0});  // 0.1 m short of the wall
        auto* driver = car->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(1, 0, 0));
        Record(car->gameObject());
        const std::string kind = ending.touchingTrigger ? "trigger" : "contact";

        Steps(10);
        ASSERT_EQ(CountOf("car " + kind + "-enter wall"), 1u);
        ASSERT_TRUE(With("exit").empty());

        ending.end(engine, car->gameObject(), wall);
        Steps(3);
        EXPECT_EQ(CountOf("car " + kind + "-exit wall"), 1u);
        EXPECT_EQ(CountOf("wall " + kind + "-exit car"), ending.wallExits);
        // Counting the whole journal also catches stray stays or a second exit, while the car is
        // still being driven over the place where the pair ended.
        const size_t entries = journal.size();
        Steps(10);
        EXPECT_EQ(journal.size(), entries);  // nothing more about the pair
        EXPECT_EQ(CountOf("car " + kind + "-enter wall"), 1u);

        driver->setEnabled(false);
        engine.Destroy(car->gameObject());
        engine.Destroy(wallRef.get());  // an ending may have freed the wall already
        Steps(1);
    }
}

TEST_F(PairEndingTest, ReenabledColliderStartsANewPair) {
    SceneObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone->GetBehaviour<Collider>()->setIsTrigger(true);
    RigidBody* crate = DrivenBox("crate", {0, 0, 0});
    Record(crate->gameObject());
    Steps(2);
    auto* collider = zone->GetBehaviour<Collider>();
    // No step runs between the two calls, so the collider looks unchanged at the next step. The
    // disable must still end the old pair, or the crate would hear no new enter.
    collider->setEnabled(false);
    collider->setEnabled(true);
    Steps(2);
    EXPECT_EQ(With("crate trigger-enter").size(), 2u);
    EXPECT_EQ(With("crate trigger-exit").size(), 1u);
    // The exit owed by the disable comes before the new enter.
    const Journal changes = With("crate trigger-e");
    EXPECT_EQ(changes, (Journal{"crate trigger-enter zone", "crate trigger-exit zone",
                                "crate trigger-enter zone"}));
}

// Unloading a scene differs from destroying an object: the surviving car hears no exit for the
// zone that went away with its scene.
TEST_F(PairEndingTest, SceneUnloadEndsPairsWithoutExits) {
    engine.scenes().Register("lot", 0, [](Engine& e) {
        SceneObject* zone = e.CreateObject("zone");
        zone->AddBehaviour<BoxCollider>(glm::vec3(3))->setIsTrigger(true);
    });
    engine.scenes().Register("menu", 1, [](Engine&) {});
    ASSERT_TRUE(engine.LoadSceneNow("lot"));
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    // The car has to outlive the load, as its recorder is what would hear a wrong exit.
    engine.DontDestroyOnLoad(car->gameObject());
    Record(car->gameObject());
    Steps(2);
    ASSERT_EQ(CountOf("car trigger-enter zone"), 1u);

    engine.LoadScene("menu");
    Steps(3);
    EXPECT_EQ(CountOf("car trigger-exit zone"), 0u);

    // Pairs after the load end with exits again.
    SceneObject* gate = Box("gate", {0, 0, 0}, glm::vec3(3));
    gate->GetBehaviour<Collider>()->setIsTrigger(true);
    Steps(2);
    engine.Destroy(gate);
    Steps(1);
    // The full history shows both rules at once: the zone's enter has no matching exit, and the
    // gate destroyed after the load has one.
    EXPECT_EQ(With("car trigger-e"), (Journal{"car trigger-enter zone", "car trigger-enter gate",
                                              "car trigger-exit gate"}));
}

}  // namespace
}  // namespace platform::testing
