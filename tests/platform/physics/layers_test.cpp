/*
 * Checks how layers are named and how the layer collision matrix decides which objects meet. The
 * mask tests only call the name table, while the matrix tests put objects on two layers, let them
 * drive or overlap, and read positions and the journal afterwards. Names and matrix are reached
 * through static calls and not through the engine object, so tests set the matrix entry they rely
 * on themselves. Changes made between steps have to show in the steps that follow.
 */
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::testing {
namespace {

TEST(LayerMaskTest, DefaultLayersHaveTheirNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::GetMask("Default", "Water"), 0b10001u);
    // An unknown name adds no bit to the mask, so its layer number of -1 is never used as a shift.
    EXPECT_EQ(LayerMask::GetMask("Water", "Nope"), 0b10000u);
    // The default mask for rays is every bit except that of layer 2, "Ignore Raycast".
    EXPECT_EQ(kDefaultRaycastLayers, ~0b100u);
}

// A name belongs to at most one layer, and layers with built-in names cannot be renamed. The name
// given to layer 9 is taken back at the end, which makes it unknown again.
TEST(LayerMaskTest, GamesNameFreeLayersButNotFixedOnes) {
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Vehicles"));
    EXPECT_EQ(LayerMask::NameToLayer("Vehicles"), 9);
    EXPECT_EQ(LayerMask::GetMask("Vehicles", "UI"), (1u << 9) | (1u << 5));
    EXPECT_FALSE(LayerMask::SetLayerName(10, "Vehicles"));  // taken
    EXPECT_FALSE(LayerMask::SetLayerName(4, "Lava"));       // fixed
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    ASSERT_TRUE(LayerMask::SetLayerName(9, ""));
    EXPECT_EQ(LayerMask::NameToLayer("Vehicles"), -1);
}

using CollisionMatrixTest = PhysicsTest;

constexpr int kCars = 8;
constexpr int kGhosts = 9;

TEST_F(CollisionMatrixTest, IgnoredLayersPassThroughEachOther) {
    for (const bool ignored : {true, false}) {
        SCOPED_TRACE(ignored ? "ignored" : "colliding");
        journal.clear();
        Physics::IgnoreLayerCollision(kCars, kGhosts, ignored);
        // The arguments are swapped compared with the call above, because the matrix must answer
        // the same for either order.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(kGhosts, kCars), ignored);
        RigidBody* left = DrivenBox("left", {-2, 0, 0});
        left->gameObject()->setLayer(kCars);
        left->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(3, 0, 0));
        RigidBody* right = DrivenBox("right", {2, 0, 0});
        right->gameObject()->setLayer(kGhosts);
        right->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(-3, 0, 0));
        Record(left->gameObject());

        // Each car covers 60 * 0.06 = 3.6 m when nothing is in the way, so ignored cars swap sides
        // and end near 1.6 and -1.6. Colliding cars stop face to face and never cross.
        Steps(60);
        const bool crossed = left->gameObject()->position().x > right->gameObject()->position().x;
        EXPECT_EQ(crossed, ignored);
        EXPECT_EQ(CountOf("left contact-enter right"), ignored ? 0u : 1u);
        engine.Destroy(left->gameObject());
        engine.Destroy(right->gameObject());
        Steps(1);
    }
}

TEST_F(CollisionMatrixTest, LayerChangeTakesEffectAtTheNextStep) {
    Physics::IgnoreLayerCollision(kCars, kGhosts, true);
    SceneObject* wall = Box("wall", {5, 0, 0}, {1, 2, 2});
    wall->setLayer(kGhosts);
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    car->gameObject()->setLayer(kCars);
    car->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(5, 0, 0));
    Record(car->gameObject());

    Steps(10);  // x = 1, heading for a wall it would pass through
    wall->setLayer(kDefaultLayer);
    // Another 60 steps would take the car to x = 7, so stopping at 4.0 shows that the wall's new
    // layer is in force.
    Steps(60);
    EXPECT_NEAR(car->gameObject()->position().x, 4.0f, 0.05f);
    EXPECT_EQ(CountOf("car contact-enter wall"), 1u);

    wall->setLayer(kGhosts);  // while pressed against it
    // 20 steps add 2 m, which brings the car's rear only about level with the wall's far face at
    // 5.5. The exit therefore comes from the layer change and not from driving clear.
    Steps(20);
    EXPECT_GT(car->gameObject()->position().x, 5.5f);
    EXPECT_EQ(CountOf("car contact-exit wall"), 1u);
}

TEST_F(CollisionMatrixTest, MatrixChangeLetsAPressedCarThrough) {
    for (const bool barrierIsBody : {false, true}) {
        SCOPED_TRACE(barrierIsBody ? "against a parked body" : "against a static wall");
        // The previous pass leaves the pair ignored, so the matrix has to be reset before the car
        // can be stopped again.
        Physics::IgnoreLayerCollision(kCars, kGhosts, false);
        SceneObject* barrier = Box("barrier", {3, 0, 0}, {1, 2, 2});
        barrier->setLayer(kGhosts);
        if (barrierIsBody) {
            // A body with everything frozen stays in place like a wall but is still a body, so
            // this pass covers a pair of two bodies.
            barrier->AddBehaviour<RigidBody>()->setConstraints(RigidBodyConstraints::FreezeAll);
        }
        RigidBody* car = DrivenBox("car", {0, 0, 0});
        car->gameObject()->setLayer(kCars);
        car->gameObject()->AddBehaviour<VelocityDriver>(glm::vec3(5, 0, 0));
        Steps(30);
        ASSERT_NEAR(car->gameObject()->position().x, 2.0f, 0.05f);

        Physics::IgnoreLayerCollision(kCars, kGhosts, true);
        // From 2.0 the car gains up to 2 m; passing 3.5 puts its centre beyond the barrier's far
        // face.
        Steps(20);
        EXPECT_GT(car->gameObject()->position().x, 3.5f);
        engine.Destroy(barrier);
        engine.Destroy(car->gameObject());
        Steps(1);
    }
}

// Neither object moves, so the exit and the second enter can come only from the matrix. The final
// count of 2 includes the enter from the first steps.
TEST_F(CollisionMatrixTest, MatrixChangeEndsATouchingPairAtTheNextStep) {
    SceneObject* zone = Box("zone", {0, 0, 0}, {3, 3, 3});
    zone->GetBehaviour<Collider>()->setIsTrigger(true);
    zone->setLayer(kGhosts);
    RigidBody* car = DrivenBox("car", {0, 0, 0});
    car->gameObject()->setLayer(kCars);
    Record(car->gameObject());
    Steps(3);
    ASSERT_EQ(CountOf("car trigger-enter zone"), 1u);

    Physics::IgnoreLayerCollision(kCars, kGhosts, true);
    Steps(2);
    EXPECT_EQ(CountOf("car trigger-exit zone"), 1u);
    Physics::IgnoreLayerCollision(kCars, kGhosts, false);
    Steps(2);
    EXPECT_EQ(CountOf("car trigger-enter zone"), 2u);
}

}  // namespace
}  // namespace platform::testing
