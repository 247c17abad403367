/*
 * Checks rays, box casts and box overlaps against a fixed row of boxes and against objects that
 * tests add, change or simulate. Most queries run without a step in between, so they also show
 * that a query sees changes made just before it. The row lies along +x, and tests that need an
 * empty line shoot along z instead. Expected distances follow from a box's centre minus its half
 * size.
 */
#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::testing {
namespace {

constexpr int kCarsLayer = 8;

// Boxes of 0.5 m along +x: their near faces are 0.25 m short of their centres.
class QueriesTest : public PhysicsTest {
  protected:
    // The first three boxes share faces: "ignored" spans 0.75 to 1.25, "zone" 1.25 to 1.75 and
    // "plain" 1.75 to 2.25. Moving or resizing one of them changes the expected distances and the
    // overlap results below.
    void SetUp() override {
        Box("ignored", {1, 0, 0}, glm::vec3(0.5f))->setLayer(kIgnoreRaycastLayer);
        Box("zone", {1.5f, 0, 0}, glm::vec3(0.5f))->GetBehaviour<Collider>()->setIsTrigger(true);
        Box("plain", {2, 0, 0}, glm::vec3(0.5f));
        Box("water", {4, 0, 0}, glm::vec3(0.5f))->setLayer(kWaterLayer);
        Box("car", {6, 0, 0}, glm::vec3(0.5f))->setLayer(kCarsLayer);
    }
    static std::string NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->gameObject->name() : "nothing";
    }
};

struct RayCase {
    LayerMaskBits mask;
    QueryTriggers triggers;
    const char* expected;
    // Checked only when something is hit, so its value in the "nothing" case has no effect.
    float distance;
};

TEST_F(QueriesTest, RaysHitTheFirstColliderTheMaskAndTriggerChoiceAllow) {
    const RayCase cases[] = {
        {kDefaultRaycastLayers, QueryTriggers::UseGlobal, "zone", 1.25f},
        {kDefaultRaycastLayers, QueryTriggers::Ignore, "plain", 1.75f},
        {LayerBit(kIgnoreRaycastLayer), QueryTriggers::Ignore, "ignored", 0.75f},
        {LayerBit(kWaterLayer), QueryTriggers::Collide, "water", 3.75f},
        {LayerBit(kWaterLayer) | LayerBit(kCarsLayer), QueryTriggers::Ignore, "water", 3.75f},
        {LayerBit(kCarsLayer), QueryTriggers::Ignore, "car", 5.75f},
        {0, QueryTriggers::Collide, "nothing", 0.0f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto hit =
            Physics::Raycast({0, 0, 0}, {1, 0, 0}, kUnlimitedDistance, c.mask, c.triggers);
        // Has to stop the test on a mismatch, as the distances below would then be compared with
        // the wrong box.
        ASSERT_EQ(NameOf(hit), c.expected);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
            EXPECT_NEAR(hit->point.x, c.distance, 1e-4f);
            EXPECT_NEAR(glm::distance(hit->normal, glm::vec3(-1, 0, 0)), 0.0f, 1e-5f);
        }
    }
    // The ray below names no trigger choice, so it follows the global setting and now passes
    // through the zone to "plain".
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {1, 0, 0})), "plain");
}

TEST_F(QueriesTest, RaycastAllSortsByDistanceAndHonoursMaxDistance) {
    const auto hits = Physics::RaycastAll({0, 0, 0}, {2, 0, 0}, kUnlimitedDistance, kAllLayers);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) {
        names.push_back(h.gameObject->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ignored", "zone", "plain", "water", "car"}));
    EXPECT_NEAR(hits.back().distance, 5.75f, 1e-4f);  // metres, whatever the direction's length

    // The default mask leaves out "ignored", so within 1.5 m only the zone at 1.25 counts; "plain"
    // begins at 1.75. A limit of 1.0 ends before the zone.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 1.5f).size(), 1u);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.0f)), "nothing");
}

// The ray starts at the centre of "plain", and a box is not hit from within, so the next one along
// the ray is found.
TEST_F(QueriesTest, RayStartingInsideABoxSkipsIt) {
    EXPECT_EQ(NameOf(Physics::Raycast(Ray{{2, 0, 0}, {1, 0, 0}})), "water");
}

// No step runs before the crate's queries, so each change has to reach them directly. The crate is
// 1 m deep, so its face is at 3 - 0.5 = 2.5 and after the move at 5.5.
TEST_F(QueriesTest, QueriesSeeCollidersCreatedMovedOrDisabledInTheSameFrame) {
    SceneObject* crate = Box("crate", {0, 0, 3});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 2.5f, 1e-4f);
    crate->setPosition({0, 0, 6});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 5.5f, 1e-4f);
    crate->setLayer(kIgnoreRaycastLayer);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "nothing");
    crate->setLayer(kDefaultLayer);
    crate->GetBehaviour<Collider>()->setEnabled(false);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "nothing");

    RigidBody* body = DrivenBox("body", {0, 0, -3});
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, -1})->rigidBody, body);
    // After a step the simulation holds its own pose for the body, and the position set next must
    // replace it in the queries. At z = -8 the near face is 7.5 m away.
    Steps(1);
    body->gameObject()->setPosition({5, 0, -8});  // off the first ray's line
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, -1})), "nothing");
    EXPECT_NEAR(Physics::Raycast({5, 0, 0}, {0, 0, -1})->distance, 7.5f, 1e-4f);
}

struct Change {
    const char* name;
    std::function<void(Engine&, SceneObject* plank, SceneObject* stand)> apply;
    bool plankOnStand = true;  // otherwise the plank starts as a root of its own
};

// The plank spans x from -2 to 2 at z = 5, and a ray at x = 1.5 hits it until the change moves it
// aside. Resizing leaves -1 to 1, recentring gives -5 to -1, and scaling the stand by 0.2 leaves
// -0.4 to 0.4. Changes to a parent matter because nothing is set on the plank itself.
TEST_F(QueriesTest, QueriesSeeEveryKindOfChangeToAStaticCollider) {
    const Change changes[] = {
        {"turned",
         [](Engine&, SceneObject* plank, SceneObject*) {
             plank->setEulerAngles({0, 90, 0});
         }},
        {"resized",
         [](Engine&, SceneObject* plank, SceneObject*) {
             plank->GetBehaviour<BoxCollider>()->setSize({2, 1, 0.2f});
         }},
        {"recentred",
         [](Engine&, SceneObject* plank, SceneObject*) {
             plank->GetBehaviour<BoxCollider>()->setCenter({-3, 0, 0});
         }},
        {"parent moved",
         [](Engine&, SceneObject*, SceneObject* stand) {
             stand->setPosition({10, 0, 0});
         }},
        {"parent scaled",
         [](Engine&, SceneObject*, SceneObject* stand) {
             stand->setLocalScale({0.2f, 1, 1});
         }},
        {"parent turned",
         [](Engine&, SceneObject*, SceneObject* stand) {
             // Turning the stand swings the plank around it as well, from z = 5 to x = 5, well
             // away from the ray.
             stand->setEulerAngles({0, 90, 0});
         }},
        {"moved under another parent",
         [](Engine& e, SceneObject* plank, SceneObject*) {
             // The false keeps the plank's local position, so it follows its new parent, which
             // moves only after the plank is attached.
             plank->SetParent(e.CreateObject("far"), false);
             plank->parent()->setPosition({10, 0, 0});
         }},
        {"root put under a moved parent",
         [](Engine& e, SceneObject* plank, SceneObject*) {
             SceneObject* far = e.CreateObject("far");
             far->setPosition({10, 0, 0});
             // The parent has already moved, so attaching alone carries the plank to x = 10. If
             // its world position were kept, the ray would still hit.
             plank->SetParent(far, false);
         },
         false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        SceneObject* stand = Make("stand", {0, 0, 0});
        SceneObject* plank = Make("plank", {0, 0, 5}, change.plankOnStand ? stand : nullptr);
        plank->AddBehaviour<BoxCollider>(glm::vec3(4, 1, 0.2f));
        ASSERT_EQ(NameOf(Physics::Raycast({1.5f, 0, 0}, {0, 0, 1})), "plank");
        change.apply(engine, plank, stand);
        EXPECT_EQ(NameOf(Physics::Raycast({1.5f, 0, 0}, {0, 0, 1})), "nothing");
        // The plank's root may be itself, the stand or the "far" object, so this also removes
        // parents made by a change.
        engine.Destroy(plank->root());
        engine.Destroy(stand);
        Steps(1);
    }
}

// With automatic syncing off, a moved crate is still found at its old distance of 2.5 until
// SyncTransforms or a step passes the new position on. A collider just created is found without
// either.
TEST_F(QueriesTest, WithoutAutoSyncMovesWaitForSyncTransformsButNewCollidersDoNot) {
    Physics::SetAutoSyncTransforms(false);
    SceneObject* crate = Box("crate", {0, 0, 3});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 2.5f, 1e-4f);
    crate->setPosition({0, 0, 6});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 2.5f, 1e-4f);
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 5.5f, 1e-4f);
    crate->setPosition({0, 0, 8});
    Steps(1);
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 7.5f, 1e-4f);
}

TEST_F(QueriesTest, QueriesFollowBodiesMovedBySimulation) {
    RigidBody* body = DrivenBox("body", {0, 0, 3});
    body->setLinearVelocity({0, 0, 5});
    Steps(10);  // 1 m further
    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // Compared with the position the body reports, so the query and the body must agree on the
    // same pose after the simulation.
    EXPECT_NEAR(hit->distance, body->position().z - 0.5f, 1e-4f);
}

TEST_F(QueriesTest, QueriesFindFastBodiesWhereTheStepLeftThem) {
    RigidBody* dart = DrivenBox("dart", {0, 0, 10}, glm::vec3(0.2f));
    dart->setLinearVelocity({10, 0, 0});  // 0.2 m a step, its own width
    Steps(5);
    const float x = dart->position().x;
    ASSERT_NEAR(x, 1.0f, 1e-3f);
    // The dart reaches 0.1 m to each side of x = 1.0, so a ray at 1.05 hits it. One step earlier
    // it reached only to 0.9, and a query using that older pose would miss.
    const auto hit = Physics::Raycast({x + 0.05f, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidBody, dart);
}

// The rail spans y from 0.3 to 0.5, above the ray at y = 0. The cast box is given by half sizes,
// so 0.5 reaches up to y = 0.5 and meets it.
TEST_F(QueriesTest, BoxCastHitsAThinBoxARayMisses) {
    SceneObject* rail = Box("rail", {0, 0.4f, 5}, {2, 0.2f, 0.05f});
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "nothing");

    const auto hit = Physics::BoxCast({0, 0, 0}, glm::vec3(0.5f), {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, rail);
    // The distance is how far the box travels before touching: the rail's near face at 4.975 less
    // the box's own 0.5, which is 4.475. The 4.0 m limit further down is therefore too short.
    EXPECT_NEAR(hit->distance, 5.0f - 0.025f - 0.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.975f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->normal, glm::vec3(0, 0, -1)), 0.0f, 1e-5f);

    EXPECT_FALSE(
        Physics::BoxCast({0, 0, 0}, glm::vec3(0.5f), {0, 0, 1}, glm::quat(1, 0, 0, 0), 4.0f));
    // Turned 90 degrees about y, a long thin probe still reaches the rail with its near side.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The turn lays the 1 m half length along x, which leaves 0.1 m towards the rail, so the probe
    // travels 4.875. Unturned it would touch after 3.975.
    const auto probe = Physics::BoxCast({0, 0.4f, 0}, {0.1f, 0.1f, 1.0f}, {0, 0, 1}, turned);
    ASSERT_TRUE(probe);
    EXPECT_NEAR(probe->distance, 5.0f - 0.025f - 0.1f, 1e-4f);
}

// The cast box spans 1.8 to 2.2 and starts wholly inside "plain", which must not count as a hit at
// distance 0.
TEST_F(QueriesTest, BoxCastIgnoresWhatItOverlapsAtTheStart) {
    const auto hit = Physics::BoxCast({2, 0, 0}, glm::vec3(0.2f), {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "water");
}

// The results are compared as ordered lists, so the order of the colliders found is checked too.
// The first call passes no mask and still finds "ignored", unlike a ray with its default mask.
TEST_F(QueriesTest, OverlapBoxFindsOverlappingNotTouchingColliders) {
    const auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) {
            out.push_back(c->gameObject()->name());
        }
        return out;
    };
    // Spans x 0.8 .. 1.8, reaching into all three of the first boxes.
    EXPECT_EQ(names(Physics::OverlapBox({1.3f, 0, 0}, {0.5f, 0.1f, 0.1f})),
              (std::vector<std::string>{"ignored", "zone", "plain"}));
    // The mask removes "ignored" and the trigger choice removes the zone, so only "plain" is left
    // of the three.
    EXPECT_EQ(names(Physics::OverlapBox({1.3f, 0, 0}, {0.5f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0),
                                        kDefaultRaycastLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"plain"}));
    // Exactly the zone's extent: its neighbours only touch it.
    EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 0}, {0.25f, 0.25f, 0.25f})),
              (std::vector<std::string>{"zone"}));
}

}  // namespace
}  // namespace platform::testing
