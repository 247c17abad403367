/*
 * Puts rigid bodies through a physics scene and checks the positions and velocities that come out,
 * from frozen axes and force modes to contact, sleep and spin. The usual path is to build boxes
 * through the fixture, act on a body, call Steps, then read the scene object or the body. The
 * expected numbers rest on a step of 0.02 s, so 50 steps make one second. Several checks read a
 * velocity before the next step, because when a change takes effect is part of what is tested.
 */
#include <glm/geometric.hpp>

#include "platform/physics/physics.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::testing {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, BoxFrozenInYAndZNeverLeavesItsAxisWhenHitAtAnAngle) {
    RigidBody* target = DrivenBox("target", {0, 0, 0});
    target->setConstraints(RigidBodyConstraints::FreezePositionY |
                           RigidBodyConstraints::FreezePositionZ);
    // At 4 m/s the hitter covers 0.08 m per step along x and z, so it is level with the target
    // after about 25 of the 60 steps. The 0.3 height offset and the diagonal path make the blow
    // push on the frozen axes too.
    RigidBody* hitter = DrivenBox("hitter", {-2, 0.3f, -2});
    hitter->setLinearVelocity({4, 0, 4});

    bool hit = false;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        const glm::vec3 p = target->gameObject()->position();
        // The comparison is exact because a frozen axis may not drift even by rounding, and
        // checking inside the loop catches a deviation that is later corrected.
        ASSERT_EQ(p.y, 0.0f) << "step " << i;
        ASSERT_EQ(p.z, 0.0f) << "step " << i;
        hit = hit || p.x > 0.05f;
    }
    EXPECT_TRUE(hit);  // it was pushed along x
    EXPECT_EQ(target->linearVelocity().y, 0.0f);
    EXPECT_EQ(target->linearVelocity().z, 0.0f);
}

TEST_F(RigidBodyTest, UpwardImpulseLiftsAFreedBodyButNotAFrozenOne) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* pedestrian = Box("pedestrian", {0, 0.5f, 0});
    auto* body = pedestrian->AddBehaviour<RigidBody>();
    body->setConstraints(RigidBodyConstraints::FreezeAll);
    Steps(5);
    const float standing = pedestrian->position().y;

    body->AddForce({0, 5, 0}, ForceMode::Impulse);
    Steps(5);
    EXPECT_EQ(pedestrian->position().y, standing);

    body->setConstraints(RigidBodyConstraints::None);
    // The same impulse now gives 5 m/s. A result of 10 would mean that the push made while frozen
    // had been stored.
    body->AddForce({0, 5, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->linearVelocity().y, 5.0f, 1e-4f);
    Steps(5);
    // Five steps last 0.1 s: 0.5 m of rise less about 0.06 m lost to gravity leaves 0.44 m, well
    // over the limit.
    EXPECT_GT(pedestrian->position().y, standing + 0.3f);
    EXPECT_GT(body->linearVelocity().y, 0.0f);
}

struct Push {
    ForceMode mode;
    bool atOnce;         // impulses change velocity before any step
    // For the vector of length 10 used below, the rows give 0.1, 0.2, 5 and 10 m/s in turn.
    float speedPerUnit;  // velocity change per unit of the vector, for a 2 kg body
};

TEST_F(RigidBodyTest, ForceModesScaleByMassAndTime) {
    const Push pushes[] = {
        {ForceMode::Force, false, 0.02f / 2.0f},
        {ForceMode::Acceleration, false, 0.02f},
        {ForceMode::Impulse, true, 1.0f / 2.0f},
        {ForceMode::VelocityChange, true, 1.0f},
    };
    for (const Push& push : pushes) {
        SCOPED_TRACE(static_cast<int>(push.mode));
        RigidBody* body = DrivenBox("body", {0, 10, 0});
        body->setMass(2.0f);
        Steps(1);
        body->AddForce({0, 0, 10}, push.mode);
        // Force and Acceleration act over time, so their velocity is still zero until the next
        // step integrates them.
        EXPECT_NEAR(body->linearVelocity().z, push.atOnce ? 10 * push.speedPerUnit : 0.0f, 1e-4f);
        Steps(1);
        EXPECT_NEAR(body->linearVelocity().z, 10 * push.speedPerUnit, 1e-4f);
        Steps(1);  // a force lasts one step
        EXPECT_NEAR(body->linearVelocity().z, 10 * push.speedPerUnit, 1e-4f);
        // The next body is created at the same place, so this one has to be gone first or the two
        // would overlap.
        engine.Destroy(body->gameObject());
        Steps(1);
    }
}

TEST_F(RigidBodyTest, TeleportThroughTheTransformIsKept) {
    RigidBody* body = DrivenBox("crate", {0, 0, 0});
    Steps(2);
    // The move goes through the scene object, not the body, so the next step must adopt it instead
    // of writing the old simulated pose back. Both views are compared for that reason.
    body->gameObject()->setPosition({10, 2, 0});
    Steps(3);
    EXPECT_NEAR(glm::distance(body->gameObject()->position(), glm::vec3(10, 2, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(body->position(), glm::vec3(10, 2, 0)), 0.0f, 1e-5f);
}

TEST_F(RigidBodyTest, FallingBoxLandsOnScaledFloorAndStaysInContact) {
    SceneObject* floor = Box("floor", {0, 0, 0}, {1, 0.5f, 1});
    floor->setLocalScale({10, 2, 10});  // 10 x 1 x 10, top face at y = 0.5
    SceneObject* crate = Box("crate", {0, 3, 0});
    crate->AddBehaviour<RigidBody>();
    Record(crate);

    // The crate's underside starts 2 m above the floor and lands after about 0.64 s, or 32 steps.
    // The rest of the 3 s shows whether the contact holds while the crate lies still.
    Steps(150);
    EXPECT_NEAR(crate->position().y, 1.0f, 0.03f);
    EXPECT_EQ(CountOf("crate contact-enter floor"), 1u);
    EXPECT_TRUE(With("exit").empty());
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsObjectAndPushesDynamicBodies) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 4});
    SceneObject* pusher = Box("pusher", {-2, 0.5f, 0});
    pusher->AddBehaviour<RigidBody>()->setIsKinematic(true);
    pusher->AddBehaviour<TransformMover>(glm::vec3(0.05f, 0, 0));
    SceneObject* crate = Box("crate", {0, 0.5f, 0});
    crate->AddBehaviour<RigidBody>();

    Steps(60);  // the pusher advances 3 m
    EXPECT_NEAR(pusher->position().x, 1.0f, 1e-4f);
    // The crate's centre should be near 2.0, half a box ahead of that face; the limit leaves 0.1 m
    // for overlap between the two.
    EXPECT_GT(crate->position().x, 1.9f);  // pushed ahead of the pusher's face at 1.5
}

TEST_F(RigidBodyTest, RestingBodiesSleepUnlessTheyMayNot) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* crate = Box("crate", {-2, 0.5f, 0});
    auto* resting = crate->AddBehaviour<RigidBody>();
    SceneObject* car = Box("car", {2, 0.5f, 0});
    auto* driven = car->AddBehaviour<RigidBody>();
    driven->setSleepingAllowed(false);

    Steps(200);  // engines put bodies to sleep after two still seconds
    EXPECT_TRUE(resting->IsSleeping());
    EXPECT_FALSE(driven->IsSleeping());
    resting->setLinearVelocity({1, 0, 0});
    // Setting a velocity has to wake the body at once, before another step runs.
    EXPECT_FALSE(resting->IsSleeping());
    Steps(5);
    EXPECT_GT(crate->position().x, -1.99f);
}

TEST_F(RigidBodyTest, KinematicSwitchHoldsABodyAndReleasingItLetsItFall) {
    SceneObject* crate = Box("crate", {0, 10, 0});
    auto* body = crate->AddBehaviour<RigidBody>();
    Steps(10);
    ASSERT_LT(crate->position().y, 10.0f);

    body->setIsKinematic(true);
    const float held = crate->position().y;
    Steps(10);
    EXPECT_EQ(crate->position().y, held);

    body->setIsKinematic(false);
    // The formula below assumes a fall from rest, so speed left from the first fall must not carry
    // over.
    body->setLinearVelocity({0, 0, 0});
    Steps(10);
    // Ten steps are 0.2 s, which gives a drop of 0.196 m. Updating speed before position in each
    // step gives 0.216 m instead, and the tolerance covers that difference.
    EXPECT_NEAR(crate->position().y, held - 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
}

TEST_F(RigidBodyTest, AngularVelocityTurnsTheBodyUnlessThatRotationIsFrozen) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        RigidBody* body = DrivenBox("spinner", {0, 0, 0});
        // Drag would slow the spin and leave the free body short of 90 degrees.
        body->setAngularDrag(0.0f);
        if (frozen) {
            body->setConstraints(RigidBodyConstraints::FreezeRotationY);
        }
        // Angular velocity is in radians per second, while the yaw read back below is in degrees.
        body->setAngularVelocity({0, glm::radians(90.0f), 0});
        Steps(50);  // one second
        const float yaw = body->gameObject()->eulerAngles().y;
        EXPECT_NEAR(yaw, frozen ? 0.0f : 90.0f, 0.5f);
        engine.Destroy(body->gameObject());
        Steps(1);
    }
}

}  // namespace
}  // namespace platform::testing
