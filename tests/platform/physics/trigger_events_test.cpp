/*
 * Checks which trigger events two boxes receive when they overlap, and that simulation can be
 * paused or stepped by hand. Recorded objects write text lines such as "mover trigger-enter
 * target" to the journal, so object names are part of the expected results. The crossing test runs
 * one sequence of checks over a table whose rows differ only in how they equip the two boxes. The
 * other tests switch automatic simulation off before creating their objects.
 */
#include <functional>

#include "platform/physics/physics.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::testing {
namespace {

using TriggerEventsTest = PhysicsTest;

// A mover crosses a target at 0.1 m per step, starting 3 m to its left.
struct Crossing {
    const char* name;
    std::function<void(PhysicsTest&, SceneObject* mover, SceneObject* target)> setUp;
    // False means the boxes still pass through each other, but neither side may hear of it.
    bool meets;
};

void MakeKinematic(SceneObject* o) {
    o->AddBehaviour<RigidBody>()->setIsKinematic(true);
}
// The collider must already exist, since the lookup result is used without a check; here the boxes
// come with one.
void MakeTrigger(SceneObject* o) {
    o->GetBehaviour<Collider>()->setIsTrigger(true);
}
void MoveByTransform(SceneObject* o) {
    o->AddBehaviour<TransformMover>(glm::vec3(0.1f, 0, 0));
}
void DriveByVelocity(SceneObject* o) {
    auto* body = o->AddBehaviour<RigidBody>();
    body->setUseGravity(false);
    // 5 m/s over a 0.02 s step is 0.1 m, the same pace as MoveByTransform, so one step count suits
    // each row.
    o->AddBehaviour<VelocityDriver>(glm::vec3(5, 0, 0));
}

const Crossing kCrossings[] = {
    {"kinematic trigger sweeps a dynamic box",
     [](PhysicsTest&, SceneObject* mover, SceneObject* target) {
         MakeKinematic(mover);
         MakeTrigger(mover);
         MoveByTransform(mover);
         target->AddBehaviour<RigidBody>()->setUseGravity(false);
     },
     true},
    {"kinematic box sweeps a static trigger",
     [](PhysicsTest&, SceneObject* mover, SceneObject* target) {
         MakeKinematic(mover);
         MoveByTransform(mover);
         MakeTrigger(target);
     },
     true},
    {"dynamic box crosses a trigger riding a kinematic body",
     [](PhysicsTest&, SceneObject* mover, SceneObject* target) {
         DriveByVelocity(mover);
         MakeKinematic(target);
         MakeTrigger(target);
     },
     true},
    {"trigger riding a dynamic body crosses a static box",
     [](PhysicsTest&, SceneObject* mover, SceneObject*) {
         MakeTrigger(mover);
         DriveByVelocity(mover);
     },
     true},
    {"static box moved through a static trigger: no rigid body, no events",
     [](PhysicsTest&, SceneObject* mover, SceneObject* target) {
         MoveByTransform(mover);
         MakeTrigger(target);
     },
     false},
};

TEST_F(TriggerEventsTest, CrossingGivesEnterStaysThenExitOnBothSides) {
    for (const Crossing& crossing : kCrossings) {
        SCOPED_TRACE(crossing.name);
        // Lines from the previous row would otherwise count as events of this one, because the
        // names repeat.
        journal.clear();
        SceneObject* mover = Box("mover", {-3, 0, 0});
        SceneObject* target = Box("target", {0, 0, 0});
        crossing.setUp(*this, mover, target);
        Record(mover);
        Record(target);

        // Sixty steps of 0.1 m carry the mover from -3 to about 3, clear of the target, so the
        // exit has had time to arrive.
        Steps(60);
        EXPECT_GT(mover->position().x, 2.0f);
        EXPECT_FLOAT_EQ(target->position().x, 0.0f);  // triggers push nothing
        for (const char* side : {"mover", "target"}) {
            const Journal seen = With(std::string(side) + " trigger-");
            if (!crossing.meets) {
                EXPECT_TRUE(seen.empty()) << side;
                continue;
            }
            // Three lines are the least that can hold an enter, a stay and an exit. Stopping here
            // also keeps front and back from being called on an empty journal.
            ASSERT_GE(seen.size(), 3u) << side;
            const std::string other = side == std::string("mover") ? " target" : " mover";
            EXPECT_EQ(seen.front(), side + std::string(" trigger-enter") + other);
            EXPECT_EQ(seen.back(), side + std::string(" trigger-exit") + other);
            for (size_t i = 1; i + 1 < seen.size(); ++i) {
                EXPECT_EQ(seen[i], side + std::string(" trigger-stay") + other);
            }
        }
        EXPECT_TRUE(With("contact-").empty());
        engine.Destroy(mover);
        engine.Destroy(target);
        Steps(1);
    }
}

TEST_F(TriggerEventsTest, NoEventsWhileSimulationIsOffThenOverlapsWhenItResumes) {
    Physics::SetAutoSimulation(false);
    SceneObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    MakeTrigger(zone);
    Record(zone);
    SceneObject* crate = Box("crate", {0, 1, 0});
    crate->AddBehaviour<RigidBody>();  // with gravity
    Record(crate);

    Steps(10);
    // The crate already lies inside the zone, which reaches from -2 to 2, and has gravity, so
    // silence and an unchanged height show that no simulation ran.
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(crate->position().y, 1.0f);

    Physics::SetAutoSimulation(true);
    Steps(1);
    // Comparing the whole journal also fixes the order of the two sides and rules out a stay in
    // the step that reports the enter.
    EXPECT_EQ(journal, (Journal{"zone trigger-enter crate", "crate trigger-enter zone"}));
    Steps(5);
    EXPECT_LT(crate->position().y, 1.0f);
    // Five more steps inside the zone must not report the enter again.
    EXPECT_EQ(CountOf("crate trigger-enter zone"), 1u);
}

TEST_F(TriggerEventsTest, ManualSimulationStepsWhileAutomaticIsOff) {
    Physics::SetAutoSimulation(false);
    // The zone's top is at -0.5 and the crate's underside starts at 0.5, so the crate must fall 1
    // m to touch it. In 0.5 s it falls about 1.23 m, enough to enter but not to leave.
    SceneObject* zone = Box("zone", {0, -1, 0}, {4, 1, 4});
    MakeTrigger(zone);
    SceneObject* crate = Box("crate", {0, 1, 0});
    crate->AddBehaviour<RigidBody>();
    Record(crate);

    for (int i = 0; i < 25; ++i) {
        Physics::Simulate(0.02f);
    }
    EXPECT_NEAR(crate->position().y, 1.0f - 0.5f * 9.81f * 0.5f * 0.5f, 0.1f);  // 0.5 s of fall
    EXPECT_EQ(CountOf("crate trigger-enter zone"), 1u);
}

}  // namespace
}  // namespace platform::testing
