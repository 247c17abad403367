/*
 * Checks 2D point queries and the enter and exit hooks of overlapping 2D areas. Point tests place
 * colliders and ask at once, without a step, which one lies on top. Overlap tests attach recorders
 * and advance the engine, since hooks arrive only through steps, and then compare the whole
 * journal, which fixes the order of events as well as their number.
 */
#include "platform/physics/physics_2d.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/scene/euler.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::testing {
namespace {

class Physics2DTest : public PhysicsTest {
  protected:
    // The position's z is the area's depth and decides which collider is on top; x and y place it.
    // Areas are triggers unless a test asks for a solid one.
    SceneObject* Area(const std::string& name, const glm::vec3& position,
                      const glm::vec2& size = glm::vec2(1.0f), bool trigger = true) {
        SceneObject* o = Make(name, position);
        o->AddBehaviour<BoxCollider2D>(size)->setIsTrigger(trigger);
        return o;
    }
    // A miss becomes the word "nothing", so hits and misses can be compared in the same way.
    static std::string NameAt(const glm::vec2& point, LayerMaskBits mask = kAllLayers) {
        Collider2D* hit = Physics2D::OverlapPoint(point, mask);
        return hit ? hit->gameObject()->name() : "nothing";
    }
};

// The tile covers x from 0 to 1 and the floor from -1 to 1, so 0.5 lies in both and -0.5 only in
// the floor. The tile is solid and the floor a trigger, and point queries find both kinds.
TEST_F(Physics2DTest, PointHitsTheTopmostEnabledCollider) {
    SceneObject* tile = Area("tile", {0.5f, 0, 1}, {1, 1}, false);
    SceneObject* floor = Area("floor", {0, 0, 0}, {2, 2});
    EXPECT_EQ(NameAt({0.5f, 0}), "tile");  // higher z, though created first
    EXPECT_EQ(NameAt({-0.5f, 0}), "floor");
    const auto all = Physics2D::OverlapPointAll({0.5f, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject(), tile);
    EXPECT_EQ(all[1]->gameObject(), floor);

    tile->GetBehaviour<Collider2D>()->setEnabled(false);
    EXPECT_EQ(NameAt({0.5f, 0}), "floor");
    floor->SetActive(false);
    EXPECT_EQ(NameAt({0.5f, 0}), "nothing");
    tile->GetBehaviour<Collider2D>()->setEnabled(true);
    EXPECT_EQ(NameAt({0.5f, 0}), "tile");
    EXPECT_EQ(NameAt({0.5f, 0}, kAllLayers & ~LayerBit(kDefaultLayer)), "nothing");
}

TEST_F(Physics2DTest, EqualDepthGoesToTheColliderCreatedLast) {
    Area("first", {0, 0, 0});
    Area("second", {0.2f, 0, 0});
    EXPECT_EQ(NameAt({0.1f, 0}), "second");
}

// Turned by 45 degrees, the 2 m square reaches 1.41 along the axes and its edge runs where |x| +
// |y| = 1.41. So (0.9, 0.9) with a sum of 1.8 is outside and (1.3, 0) is inside. The plank, scaled
// by 4, spans x from 8 to 12.
TEST_F(Physics2DTest, PositionScaleAndTurnPlaceTheArea) {
    SceneObject* diamond = Area("diamond", {0, 0, 0}, {2, 2});
    diamond->setEulerAngles({0, 0, 45});
    EXPECT_EQ(NameAt({0.9f, 0.9f}), "nothing");  // inside the unturned square, past the edge
    EXPECT_EQ(NameAt({1.3f, 0}), "diamond");     // toward a corner
    SceneObject* plank = Area("plank", {10, 0, 0}, {1, 1});
    plank->setLocalScale({4, 1, 1});
    EXPECT_EQ(NameAt({11.9f, 0}), "plank");
    EXPECT_EQ(NameAt({10, 0.6f}), "nothing");
    auto* offsetArea = Area("offset", {20, 0, 0})->GetBehaviour<BoxCollider2D>();
    offsetArea->setOffset({0, 3});
    EXPECT_EQ(NameAt({20, 3}), "offset");
}

// Along x the areas span -0.5 to 0.5, 0.3 to 1.3 and 1.1 to 2.1, so b overlaps both neighbours
// while a and c are apart. Each pair reports to both sides, the one created earlier first.
TEST_F(Physics2DTest, OverlapEnterAndExitSequenceForThreeAreas) {
    SceneObject* a = Area("a", {0, 0, 0});
    SceneObject* b = Area("b", {0.8f, 0, 0});
    SceneObject* c = Area("c", {1.6f, 0, 0});
    for (SceneObject* o : {a, b, c}) {
        Record(o);
    }
    Steps(1);
    EXPECT_EQ(journal, (Journal{"a enter-2d b", "b enter-2d a", "b enter-2d c", "c enter-2d b"}));

    journal.clear();
    // c now spans -0.1 to 0.9. Its overlap with b never ended, so only the pair with a is new.
    c->setPosition({0.4f, 0, 0});  // now over a and b
    Steps(2);
    EXPECT_EQ(journal, (Journal{"a enter-2d c", "c enter-2d a"}));

    journal.clear();
    // A disabled collider's object is still active, so b hears its own exits too.
    b->GetBehaviour<Collider2D>()->setEnabled(false);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"a exit-2d b", "b exit-2d a", "b exit-2d c", "c exit-2d b"}));

    journal.clear();
    // Only a is left to hear an exit: c is gone, and its pair with b had already ended.
    engine.Destroy(c);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"a exit-2d c"}));

    journal.clear();
    Steps(3);
    EXPECT_TRUE(journal.empty());
}

// Two cases must stay silent: triggers that share only the edge at x = 0.5, and solids that
// overlap by 0.8 m with no trigger among them.
TEST_F(Physics2DTest, NeighbouringTilesAndSolidPairsNeverOverlap) {
    Record(Area("left", {0, 0, 0}));
    Record(Area("right", {1, 0, 0}));  // shares an edge only
    Record(Area("solid", {5, 0, 0}, {1, 1}, false));
    Record(Area("other solid", {5.2f, 0, 0}, {1, 1}, false));
    Steps(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Physics2DTest, IgnoredLayersDoNotOverlap) {
    Physics2D::IgnoreLayerCollision(10, 11);
    SceneObject* upper = Area("upper", {0, 0, 0});
    upper->setLayer(10);
    SceneObject* lower = Area("lower", {0.5f, 0, 0});
    lower->setLayer(11);
    Record(upper);
    Steps(1);
    EXPECT_TRUE(journal.empty());
    // Layer 12 is not ignored by layer 10, so the pair begins although neither area has moved.
    lower->setLayer(12);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"upper enter-2d lower"}));
}

}  // namespace
}  // namespace platform::testing
