/*
 * Tests the scene tree: the angle convention, how world poses follow from local ones, lookups,
 * templates and expiring references. Most tests build a small tree with the fixture's Make, change
 * it and compare poses with values worked out by hand. The test of cached poses instead recomputes
 * the expected values from the local transforms, so it needs no table of results. Destroyed
 * objects are given one frame to go before a test relies on their absence.
 */
#include <functional>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/euler.h"
#include "tests/support/engine_fixture.h"

namespace platform::testing {
namespace {

using HierarchyTest = EngineTest;

// Compares component by component with EXPECT, so a failure names the axis and the test runs on.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Pins down the meaning of the angles first, then checks that converting to angles and back keeps
// the rotation. The first part shows that a yaw of 90 turns forward from +z to +x.
TEST(EulerTest, ConventionFacesAndRoundTrips) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},    {{0, 90, 0}, {1, 0, 0}},  {{0, 180, 0}, {0, 0, -1}},
        {{0, 270, 0}, {-1, 0, 0}}, {{90, 0, 0}, {0, -1, 0}},  // positive pitch tips the nose down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.euler.y);
        const glm::quat q = QuatFromEuler(c.euler);
        ExpectNear(q * kForward, c.forward);
    }
    const glm::vec3 samples[] = {{10, 20, 30}, {350, 45, 5}, {-30, 200, 100}, {0, 359, 0}};
    for (const glm::vec3& e : samples) {
        const glm::quat q = QuatFromEuler(e);
        const glm::quat back = QuatFromEuler(EulerFromQuat(q));
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1. The angles themselves are not compared, since different triples can
        // describe one rotation, such as a pitch of -30 and one of 330.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
        const glm::vec3 wrapped = EulerFromQuat(q);
        EXPECT_GE(wrapped.y, 0.0f);
        EXPECT_LT(wrapped.y, 360.0f);
    }
}

TEST_F(HierarchyTest, WorldTransformComposesThroughParents) {
    SceneObject* parent = Make("parent");
    parent->setPosition({10, 0, 0});
    parent->setEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    SceneObject* child = Make("child", parent);
    child->setLocalPosition({0, 0, 1});  // one unit along the parent's forward (+x)
    // The local offset (0, 0, 1) is doubled by the parent's scale, turned by its yaw to (2, 0, 0)
    // and added to (10, 0, 0).
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    child->setPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); yaw leaves it alone and the scale of 2 halves
    // it.
    ExpectNear(child->localPosition(), {0, 2, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(HierarchyTest, ReparentKeepsWorldPoseUnlessAsked) {
    SceneObject* a = Make("a");
    a->setPosition({5, 0, 0});
    a->setEulerAngles({0, 45, 0});
    SceneObject* b = Make("b");
    b->setPosition({1, 1, 1});
    b->SetParent(a);
    ExpectNear(b->position(), {1, 1, 1});
    EXPECT_EQ(b->parent(), a);
    // With false the local transform is kept and the world pose may jump. Without a parent the two
    // are the same.
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), b->localPosition());
    // A parent cannot become its own descendant's child.
    b->SetParent(a);
    // The call must leave the tree as it was: a loop of parents would make a walk towards the
    // root, such as ComposedWorld, endless.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
}

// The world pose from the local transforms up the chain, composed afresh.
glm::mat4 ComposedWorld(const SceneObject& o) {
    // A point is scaled first, then turned, then moved, because the rightmost matrix acts first.
    // Parents multiply from the left for the same reason, and the recursion stops at the root.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), o.localPosition()) *
                            glm::mat4_cast(o.localRotation()) *
                            glm::scale(glm::mat4(1.0f), o.localScale());
    return o.parent() ? ComposedWorld(*o.parent()) * local : local;
}

// World poses are cached; after each kind of change, every object of a chain and of a second
// tree (its poses read before the change, so any stale cache would show) matches the pose
// composed afresh from the local transforms.
TEST_F(HierarchyTest, WorldPosesFollowEveryChangeAboveThem) {
    // The change receives all four objects and touches the one it needs, so one loop can run every
    // case against the same starting tree.
    struct Case {
        const char* name;
        std::function<void(SceneObject& top, SceneObject& middle, SceneObject& bottom,
                           SceneObject& other)>
            change;
    };
    const Case cases[] = {
        {"top_moved",
         [](auto& top, auto&, auto&, auto&) {
             top.setLocalPosition({3, -1, 2});
         }},
        {"top_turned",
         [](auto& top, auto&, auto&, auto&) {
             top.setLocalEulerAngles({10, 70, -20});
         }},
        {"top_rotated",
         [](auto& top, auto&, auto&, auto&) {
             top.setLocalRotation({0.9f, 0.1f, 0.3f, 0.0f});
         }},
        {"top_scaled",
         [](auto& top, auto&, auto&, auto&) {
             top.setLocalScale({2, 0.5f, 3});
         }},
        {"middle_placed_in_the_world",
         [](auto&, auto& middle, auto&, auto&) {
             middle.setPosition({-4, 4, 1});
         }},
        {"middle_turned_in_the_world",
         [](auto&, auto& middle, auto&, auto&) {
             middle.setEulerAngles({0, -45, 30});
         }},
        {"middle_rotated_locally",
         [](auto&, auto& middle, auto&, auto&) {
             middle.Rotate({0, 30, 0});
         }},
        {"middle_rotated_in_world_space",
         [](auto&, auto& middle, auto&, auto&) {
             middle.Rotate({15, 0, 0}, true);
         }},
        {"middle_translated",
         [](auto&, auto& middle, auto&, auto&) {
             middle.Translate({1, 2, 3});
         }},
        {"middle_looks_at_a_point",
         [](auto&, auto& middle, auto&, auto&) {
             middle.LookAt({9, 3, -2});
         }},
        {"bottom_reparented_keeping_its_pose",
         [](auto&, auto&, auto& bottom, auto& other) { bottom.SetParent(&other); }},
        {"bottom_reparented_keeping_its_local_transform",
         [](auto&, auto&, auto& bottom, auto& other) { bottom.SetParent(&other, false); }},
        {"middle_made_a_root",
         [](auto&, auto& middle, auto&, auto&) { middle.SetParent(nullptr, false); }},
        {"top_moved_under_the_other_tree",
         [](auto& top, auto&, auto&, auto& other) { top.SetParent(&other, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from new trees: top > middle > bottom > leaf, with other standing
        // apart. Turns and scales on several levels keep an ignored parent from going unnoticed,
        // and leaf shows whether a change reaches objects that no case touches directly.
        SceneObject* other = Make("other");
        other->setLocalPosition({0, 5, 0});
        other->setLocalEulerAngles({0, 0, 90});
        other->setLocalScale({1.5f, 1.5f, 1.5f});
        SceneObject* top = Make("top");
        top->setLocalPosition({10, 0, 0});
        top->setLocalEulerAngles({0, 90, 0});
        top->setLocalScale({2, 2, 2});
        SceneObject* middle = Make("middle", top);
        middle->setLocalPosition({0, 0, 1});
        middle->setLocalEulerAngles({30, 0, 0});
        SceneObject* bottom = Make("bottom", middle);
        bottom->setLocalPosition({1, 1, 0});
        SceneObject* leaf = Make("leaf", bottom);
        leaf->setLocalPosition({0, -2, 0.5f});
        SceneObject* all[] = {other, top, middle, bottom, leaf};
        for (SceneObject* o : all) {
            (void)o->TransformPoint({1, 2, 3});  // fills every cache before the change
            (void)o->InverseTransformPoint({1, 2, 3});
        }
        c.change(*top, *middle, *bottom, *other);
        for (SceneObject* o : all) {
            SCOPED_TRACE(o->name());
            // Built from local transforms alone, so a stale cached world pose cannot slip into the
            // expected value. Its last column is the world position.
            const glm::mat4 world = ComposedWorld(*o);
            const glm::vec3 point(1, 2, 3);
            ExpectNear(o->position(), glm::vec3(world[3]));
            ExpectNear(o->TransformPoint(point), glm::vec3(world * glm::vec4(point, 1.0f)));
            ExpectNear(o->InverseTransformPoint(point),
                       glm::vec3(glm::inverse(world) * glm::vec4(point, 1.0f)));
            // Forward is expected from the rotations alone. Taking it from the matrix would mix in
            // scale, and the uneven {2, 0.5, 3} of top_scaled skews the axes of turned children.
            glm::quat turn = o->localRotation();
            for (const SceneObject* p = o->parent(); p; p = p->parent()) {
                turn = p->localRotation() * turn;
            }
            ExpectNear(o->forward(), turn * kForward);
            // lossyScale is the plain product of the local scales, component by component, with
            // rotations left out. In top_scaled that gives {2, 0.5, 3} down to leaf, although
            // middle is turned.
            glm::vec3 scale = o->localScale();
            for (const SceneObject* p = o->parent(); p; p = p->parent()) {
                scale *= p->localScale();
            }
            ExpectNear(o->lossyScale(), scale);
        }
        for (SceneObject* o : all) {
            // Which objects are roots depends on the case: middle_made_a_root leaves three,
            // top_moved_under_the_other_tree only one. The loop still asks children for their
            // parent after their root was destroyed, so it counts on Destroy leaving them in place
            // until the frame below.
            if (!o->parent()) {
                engine.Destroy(o);
            }
        }
        Frames(1);
    }
}

TEST_F(HierarchyTest, FindByPathNameAndSiblingOrder) {
    SceneObject* canvas = Make("Canvas");
    SceneObject* hud = Make("HUD", canvas);
    SceneObject* pause = Make("PauseButton", hud);
    SceneObject* other = Make("Other", hud);
    EXPECT_EQ(engine.Find("Canvas/HUD/PauseButton"), pause);
    // A bare name finds an object at any depth, while a path with slashes names each level.
    EXPECT_EQ(engine.Find("PauseButton"), pause);
    EXPECT_EQ(canvas->Find("HUD/Other"), other);
    EXPECT_EQ(canvas->FindInChildren("Other"), other);
    EXPECT_EQ(engine.Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(pause->path(), "Canvas/HUD/PauseButton");

    pause->SetAsLastSibling();
    EXPECT_EQ(hud->child(1), pause);
    EXPECT_EQ(pause->siblingIndex(), 1u);
    pause->SetAsFirstSibling();
    EXPECT_EQ(hud->child(0), pause);

    hud->SetActive(false);
    // pause was not switched off itself; its inactive parent is enough to hide it from Find unless
    // inactive objects are asked for.
    EXPECT_EQ(engine.Find("PauseButton"), nullptr);
    EXPECT_EQ(engine.Find("PauseButton", true), pause);
}

// Remembers whether value was already 7 when OnCreate ran, which shows the order of creation and
// field setting.
class Marker : public Behaviour {
  public:
    int value = 0;
    bool sawValueOnCreate = false;

  protected:
    void OnCreate() override { sawValueOnCreate = value == 7; }
};

TEST_F(HierarchyTest, TemplatesInstantiateUnderAParentWithFieldsSetBeforeCreation) {
    engine.RegisterTemplate("Car", [](Engine& e, SceneObject* parent) {
        SceneObject* root = e.CreateObject("Car", parent);
        root->setTag("Draggable");
        // The value is assigned only after AddBehaviour has returned. An OnCreate run inside
        // AddBehaviour would see 0, so the checks below hold only if it waits until the template
        // has set its fields.
        root->AddBehaviour<Marker>()->value = 7;
        e.CreateObject("Wheel", root)->AddBehaviour<Marker>()->value = 7;
        return root;
    });
    SceneObject* lot = Make("Lot");
    lot->setPosition({0, 0, 10});
    SceneObject* car = engine.Instantiate("Car", {1, 0, 0}, QuatFromEuler({0, 90, 0}), lot);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->parent(), lot);
    // The position given to Instantiate is in world space: with lot at z = 10, a local one would
    // have put the car at (1, 0, 10).
    ExpectNear(car->position(), {1, 0, 0});
    ExpectNear(car->forward(), {1, 0, 0});
    EXPECT_TRUE(car->GetBehaviour<Marker>()->sawValueOnCreate);
    // The search includes the object itself, so the car's own Marker comes first and the wheel's
    // second.
    EXPECT_EQ(car->GetBehavioursInChildren<Marker>().size(), 2u);
    EXPECT_TRUE(car->GetBehavioursInChildren<Marker>()[1]->sawValueOnCreate);
    EXPECT_EQ(engine.FindWithTag("Draggable").size(), 1u);
    // The upward search also starts at the object itself, so the wheel finds its own Marker and
    // not the car's.
    EXPECT_EQ(car->Find("Wheel")->GetBehaviourInParent<Marker>(),
              car->Find("Wheel")->GetBehaviour<Marker>());
    EXPECT_EQ(engine.Instantiate("Missing", {}, {}), nullptr);
}

TEST_F(HierarchyTest, RefsExpireWithTheirTarget) {
    SceneObject* o = Make("o");
    Marker* m = o->AddBehaviour<Marker>();
    Ref<SceneObject> objectRef(o);
    Ref<Marker> markerRef(m);
    // A reference to the base class made from one to the derived class follows the same target and
    // must expire with it.
    Ref<Behaviour> baseRef = markerRef;
    EXPECT_EQ(baseRef.get(), m);
    // Only the object is destroyed, yet the references to its behaviour must go empty too. After
    // the frame, o and m may no longer be dereferenced.
    engine.Destroy(o);
    Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(baseRef.get(), nullptr);
}

}  // namespace
}  // namespace platform::testing
