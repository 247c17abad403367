/*
 * Drives boxes into walls, gates and each other, and checks which contact and trigger hooks the
 * two sides hear, how often and in what order. Each test builds its objects through the fixture,
 * attaches recorders that append to one shared journal, advances the engine in 0.02 s steps and
 * then searches the journal. A recorder has to be attached before the steps under test, because
 * the journal holds only what was heard. Tests that loop over cases clear the journal and destroy
 * their objects, so that reused names do not add up.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/physics/physics.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::testing {
namespace {

using ContactEventsTest = PhysicsTest;

// The wall's near face is at 5 - 0.5 = 4.5 and the car reaches 0.5 m ahead of its centre, so it
// stops with its centre at 4.0. The constraints leave it only movement along x, so the wall's push
// cannot turn it or slide it sideways.
TEST_F(ContactEventsTest, DrivenBoxStopsOnWallWithOneEnterAndOneExitWhenBackingOff) {
    SceneObject* wall = Box("wall", {5, 0, 0}, {1, 2, 2});
    auto* wallRecorder = Record(wall);
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    car->setConstraints(RigidBodyConstraints::FreezePositionY |
                        RigidBodyConstraints::FreezePositionZ |
                        RigidBodyConstraints::FreezeRotation);
    auto* driver = car->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(5, 0, 0));
    auto* carRecorder = Record(car->gameObject());

    Steps(100);  // 2 s at 5 m/s would carry it 10 m
    EXPECT_NEAR(car->gameObject()->position().x, 4.0f, 0.05f);
    EXPECT_EQ(CountOf("car contact-enter wall"), 1u);
    EXPECT_EQ(CountOf("wall contact-enter car"), 1u);
    // At 0.1 m a step the 4 m approach takes about 40 of the 100 steps, which leaves about 60
    // steps of touching.
    EXPECT_GT(CountOf("car contact-stay wall"), 50u);
    EXPECT_TRUE(With("exit").empty());

    driver->velocity = {-5, 0, 0};
    // 25 steps at -5 m/s cover 2.5 m, so the car backs off from 4.0 to about 1.5.
    Steps(25);
    EXPECT_LT(car->gameObject()->position().x, 2.0f);
    EXPECT_EQ(CountOf("car contact-enter wall"), 1u);
    EXPECT_EQ(CountOf("car contact-exit wall"), 1u);
    EXPECT_EQ(CountOf("wall contact-exit car"), 1u);
    // The wall was created first, so its side of the pair hears each event first.
    EXPECT_EQ(Journal(journal.end() - 2, journal.end()),
              (Journal{"wall contact-exit car", "car contact-exit wall"}));

    // Each side sees the other: the car meets a static wall, the wall meets the car's body.
    ASSERT_FALSE(carRecorder->contacts.empty());
    ASSERT_FALSE(wallRecorder->contacts.empty());
    // The recorder keeps enter, stay and exit contacts in one list in order of arrival, so the
    // front element is the enter.
    const Contact& carEnter = carRecorder->contacts.front();
    EXPECT_EQ(carEnter.thisCollider, car->gameObject()->GetBehaviour<Collider>());
    EXPECT_EQ(carEnter.collider, wall->GetBehaviour<Collider>());
    EXPECT_EQ(carEnter.rigidBody, nullptr);
    EXPECT_NEAR(carEnter.point.x, 4.5f, 0.1f);
    // The normal points from the other collider towards the one hearing the hook, so the two sides
    // get opposite signs.
    EXPECT_NEAR(glm::distance(carEnter.normal, glm::vec3(-1, 0, 0)), 0.0f, 1e-3f);
    // The relative velocity is the other side's minus one's own: 0 - 5 = -5 for the car, 5 - 0 = 5
    // for the wall. It is the speed of approach, not what is left once the wall has stopped the
    // car.
    EXPECT_NEAR(glm::distance(carEnter.relativeVelocity, glm::vec3(-5, 0, 0)), 0.0f, 1e-3f);
    const Contact& wallEnter = wallRecorder->contacts.front();
    EXPECT_EQ(wallEnter.rigidBody, car);
    EXPECT_EQ(wallEnter.gameObject, car->gameObject());
    EXPECT_NEAR(glm::distance(wallEnter.normal, glm::vec3(1, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(wallEnter.relativeVelocity, glm::vec3(5, 0, 0)), 0.0f, 1e-3f);
}

// Nothing pushes the car after the first impulse, so staying in contact must not depend on a
// driver pressing it on. The near face at 2.5 stops the centre at 2.0.
TEST_F(ContactEventsTest, StoppedBodyRestsAgainstWallWithoutFlickering) {
    Box("wall", {3, 0, 0}, {1, 2, 2});
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    car->setConstraints(RigidBodyConstraints::FreezePositionY |
                        RigidBodyConstraints::FreezePositionZ |
                        RigidBodyConstraints::FreezeRotation);
    car->setLinearVelocity({6, 0, 0});  // once, not every step: the wall stops it for good
    Record(car->gameObject());

    // At 0.12 m a step the car arrives after about 17 steps; the others give a resting pair time
    // to flicker. The fixture keeps the body from sleeping, so it is simulated throughout.
    Steps(150);
    EXPECT_NEAR(car->gameObject()->position().x, 2.0f, 0.05f);
    EXPECT_EQ(CountOf("car contact-enter wall"), 1u);
    EXPECT_TRUE(With("exit").empty());
}

TEST_F(ContactEventsTest, QueueOfPushedCarsStaysInContact) {
    // The solver leaves pressed bodies a hair apart at times, and Bullet then drops their
    // manifold; that must not read as an exit. Whether it happens depends on the exact numbers,
    // so several spacings and speeds are driven.
    for (int variant = 0; variant < 6; ++variant) {
        SCOPED_TRACE(variant);
        journal.clear();
        std::vector<SceneObject*> made{Box("wall", {5, 0, 0}, {1, 2, 2})};
        for (int i = 0; i < 4; ++i) {
            // The cars start 1.2 m apart, which leaves 0.2 m between their faces. Each variant
            // moves the whole queue back another 5 cm, so variant 5 puts car3 at -3.6 - 0.25 =
            // -3.85.
            const float x = -1.2f * static_cast<float>(i) - 0.05f * static_cast<float>(variant);
            RigidBody* car = DrivenBox("car" + std::to_string(i), {x, 0, 0});
            car->setConstraints(RigidBodyConstraints::FreezePositionY |
                                RigidBodyConstraints::FreezePositionZ |
                                RigidBodyConstraints::FreezeRotation);
            // Only the last car is driven before each step. The others get 2 m/s once, and the
            // faster last car catches up and pushes the queue together.
            if (i == 3) {
                const float speed = 3.0f + 0.1f * static_cast<float>(variant);
                car->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(speed, 0, 0));
            } else {
                car->setLinearVelocity({2, 0, 0});
            }
            Record(car->gameObject());
            made.push_back(car->gameObject());
        }

        Steps(300);
        EXPECT_EQ(CountOf("car0 contact-enter wall"), 1u);
        EXPECT_EQ(CountOf("car1 contact-enter car0"), 1u);
        EXPECT_EQ(CountOf("car2 contact-enter car1"), 1u);
        EXPECT_EQ(CountOf("car3 contact-enter car2"), 1u);
        EXPECT_TRUE(With("exit").empty());
        // Packed one metre apart, the centres settle at 4, 3, 2 and 1, and the last object made is
        // car3.
        EXPECT_NEAR(made.back()->position().x, 1.0f, 0.05f);  // four cars packed at the wall
        for (SceneObject* o : made) {
            engine.Destroy(o);
        }
        // This step runs before the next variant builds new boxes in the same places. Hooks it may
        // still deliver are dropped by the clear at the top of the loop.
        Steps(1);
    }
}

struct SolidPassing {
    const char* name;
    bool moverKinematic;
    bool targetKinematic;  // otherwise static
};

// The mover goes 0.1 m a step from -2 to 2, so it overlaps the target at the origin for about half
// of the 40 steps. Neither side is dynamic in either case, and such pairs must stay silent.
TEST_F(ContactEventsTest, KinematicAndStaticSolidsPassThroughWithoutContacts) {
    const SolidPassing cases[] = {{"kinematic through static", true, false},
                                  {"kinematic through kinematic", true, true}};
    for (const SolidPassing& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        SceneObject* mover = Box("mover", {-2, 0, 0});
        mover->AddBehaviour<RigidBody>()->setIsKinematic(c.moverKinematic);
        mover->AddBehaviour<TransformMover>(glm::vec3(0.1f, 0, 0));
        SceneObject* target = Box("target", {0, 0, 0});
        if (c.targetKinematic) {
            target->AddBehaviour<RigidBody>()->setIsKinematic(true);
        }
        Record(mover);
        Record(target);
        Steps(40);
        // The tight tolerance shows that the target neither stopped nor delayed the mover.
        EXPECT_NEAR(mover->position().x, 2.0f, 1e-4f);
        EXPECT_TRUE(journal.empty());
        engine.Destroy(mover);
        engine.Destroy(target);
        Steps(1);
    }
}

// The body sits on the parent and the only collider on its child, so one hit has to be reported to
// both objects.
TEST_F(ContactEventsTest, ColliderOnChildOfBodyReportsToChildAndBodyObjects) {
    Box("wall", {5, 0, 0}, {1, 2, 2});
    SceneObject* car = Make("car", {0, 0, 0});
    auto* body = car->AddBehaviour<RigidBody>();
    body->setUseGravity(false);
    body->setConstraints(RigidBodyConstraints::FreezePositionY |
                         RigidBodyConstraints::FreezePositionZ |
                         RigidBodyConstraints::FreezeRotation);
    car->AddBehaviour<VelocityDriver>(glm::vec3(5, 0, 0));
    SceneObject* bumper = Make("bumper", {1, 0, 0}, car);
    // The bumper's front is 1 + 0.5 = 1.5 m ahead of the car's centre, so the car stops at 4.5 -
    // 1.5 = 3.0.
    auto* bumperCollider = bumper->AddBehaviour<BoxCollider>(glm::vec3(1));
    auto* carRecorder = Record(car);
    Record(bumper);

    Steps(100);
    // The bumper (1 m ahead of the car) meets the wall face at 4.5.
    EXPECT_NEAR(car->position().x, 3.0f, 0.05f);
    EXPECT_NEAR(bumper->position().x, 4.0f, 0.05f);
    ASSERT_EQ(CountOf("car contact-enter wall"), 1u);
    EXPECT_EQ(CountOf("bumper contact-enter wall"), 1u);
    // The car has no collider of its own, so its contact names the child's collider that touched.
    EXPECT_EQ(carRecorder->contacts.front().thisCollider, bumperCollider);
    EXPECT_EQ(bumperCollider->attachedRigidBody(), body);
}

TEST_F(ContactEventsTest, HookMayDestroyTheObjectItHit) {
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    car->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(5, 0, 0));
    RigidBody* pedestrian = DrivenBox("pedestrian", {3, 0, 0});
    // A kinematic pedestrian is not pushed along by the car, so only its destruction can clear the
    // way.
    pedestrian->setIsKinematic(true);
    Record(car->gameObject())->react = [this](const std::string& hook, SceneObject& other) {
        if (hook == "contact-enter") {
            engine.Destroy(&other);
        }
    };

    Steps(60);
    EXPECT_EQ(CountOf("car contact-enter pedestrian"), 1u);
    // The recorder builds this entry from the other object's name, so the pedestrian has to stay
    // readable until its exit is delivered, although it was destroyed inside the enter hook.
    EXPECT_EQ(CountOf("car contact-exit pedestrian"), 1u);
    EXPECT_EQ(engine.Find("pedestrian"), nullptr);
    // 60 steps at 0.1 m would reach 6.0; the limit of 5.0 leaves room for the steps lost in the
    // hit.
    EXPECT_GT(car->gameObject()->position().x, 5.0f);  // nothing left in its way
}

// Here the object that hears the hook disables its own collider. It stays active, so it must still
// hear the exit along with the car.
TEST_F(ContactEventsTest, HookMayDisableTheColliderItHit) {
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    car->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(5, 0, 0));
    SceneObject* gate = Box("gate", {3, 0, 0});
    Record(gate)->react = [gate](const std::string& hook, SceneObject&) {
        if (hook == "contact-enter") {
            gate->GetBehaviour<Collider>()->setEnabled(false);
        }
    };
    Record(car->gameObject());

    Steps(60);
    EXPECT_EQ(CountOf("car contact-enter gate"), 1u);
    EXPECT_EQ(CountOf("car contact-exit gate"), 1u);
    EXPECT_EQ(CountOf("gate contact-exit car"), 1u);
    // The pair ends inside its own enter, so the exit follows without a stay in between.
    EXPECT_TRUE(With("stay").empty());
    EXPECT_GT(car->gameObject()->position().x, 5.0f);
}

TEST_F(ContactEventsTest, SwitchingASolidToTriggerEndsTheContactAndStartsATriggerPair) {
    SceneObject* gate = Box("gate", {3, 0, 0}, {1, 2, 2});
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    car->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(5, 0, 0));
    Record(car->gameObject());
    // The car needs about 20 steps to reach the gate's face, so it is pressed against it when the
    // gate turns into a trigger.
    Steps(30);
    ASSERT_EQ(CountOf("car contact-enter gate"), 1u);

    gate->GetBehaviour<Collider>()->setIsTrigger(true);
    Steps(2);
    // The fragment "-e" matches enter and exit entries but not stays, whose number depends on the
    // step count. The old pair must close before the new one opens.
    EXPECT_EQ(With("-e"), (Journal{"car contact-enter gate", "car contact-exit gate",
                                   "car trigger-enter gate"}));
}

// The car starts inside both zones, so both pairs begin in the same step. The enter for the first
// zone disables the second while its enter is still waiting, and an enter that was never delivered
// must not be followed by an exit.
TEST_F(ContactEventsTest, PairEndedBeforeItsEnterNeitherEntersNorExits) {
    SceneObject* first = Box("first", {0, 0, 0}, {3, 3, 3});
    SceneObject* second = Box("second", {0, 0, 0}, {3, 3, 3});
    for (SceneObject* zone : {first, second}) {
        zone->GetBehaviour<Collider>()->setIsTrigger(true);
    }
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    Record(car->gameObject())->react = [second](const std::string& hook, SceneObject& other) {
        if (hook == "trigger-enter" && other.name() == "first") {
            second->GetBehaviour<Collider>()->setEnabled(false);
        }
    };
    Steps(3);
    EXPECT_EQ(With("trigger-e"), (Journal{"car trigger-enter first"}));
}

}  // namespace
}  // namespace platform::testing
