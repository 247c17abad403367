#include <glm/gtc/epsilon.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/euler.h"
#include "tests/support/engine_fixture.h"

namespace platform::testing {
namespace {

using HierarchyTest = EngineTest;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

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
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    child->setPosition({10, 4, 0});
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
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), b->localPosition());
    // A parent cannot become its own descendant's child.
    b->SetParent(a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(HierarchyTest, FindByPathNameAndSiblingOrder) {
    SceneObject* canvas = Make("Canvas");
    SceneObject* hud = Make("HUD", canvas);
    SceneObject* pause = Make("PauseButton", hud);
    SceneObject* other = Make("Other", hud);
    EXPECT_EQ(engine.Find("Canvas/HUD/PauseButton"), pause);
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
    EXPECT_EQ(engine.Find("PauseButton"), nullptr);
    EXPECT_EQ(engine.Find("PauseButton", true), pause);
}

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
        root->AddBehaviour<Marker>()->value = 7;
        e.CreateObject("Wheel", root)->AddBehaviour<Marker>()->value = 7;
        return root;
    });
    SceneObject* lot = Make("Lot");
    lot->setPosition({0, 0, 10});
    SceneObject* car = engine.Instantiate("Car", {1, 0, 0}, QuatFromEuler({0, 90, 0}), lot);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->parent(), lot);
    ExpectNear(car->position(), {1, 0, 0});
    ExpectNear(car->forward(), {1, 0, 0});
    EXPECT_TRUE(car->GetBehaviour<Marker>()->sawValueOnCreate);
    EXPECT_EQ(car->GetBehavioursInChildren<Marker>().size(), 2u);
    EXPECT_TRUE(car->GetBehavioursInChildren<Marker>()[1]->sawValueOnCreate);
    EXPECT_EQ(engine.FindWithTag("Draggable").size(), 1u);
    EXPECT_EQ(car->Find("Wheel")->GetBehaviourInParent<Marker>(),
              car->Find("Wheel")->GetBehaviour<Marker>());
    EXPECT_EQ(engine.Instantiate("Missing", {}, {}), nullptr);
}

TEST_F(HierarchyTest, RefsExpireWithTheirTarget) {
    SceneObject* o = Make("o");
    Marker* m = o->AddBehaviour<Marker>();
    Ref<SceneObject> objectRef(o);
    Ref<Marker> markerRef(m);
    Ref<Behaviour> baseRef = markerRef;
    EXPECT_EQ(baseRef.get(), m);
    engine.Destroy(o);
    Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(baseRef.get(), nullptr);
}

}  // namespace
}  // namespace platform::testing
