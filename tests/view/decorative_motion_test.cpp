/*
 * Checks the decorative effects that spin, pulse or animate interface objects, by stepping the
 * engine and reading back rotation, scale or sequence state. Most tests attach an effect, link it
 * to the fixture's hidden view and target object, and then show the view to start the motion.
 * Others cover effects that need no view, and one destroyed before its view appears.
 */
#include "view/decorative_motion.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/tween/tween_system.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_fixture.h"

namespace {

// The quaternion's angle carries no direction, so the sign comes from its axis: 30 degrees about
// negative z reads as -30.
float ZDegrees(const platform::SceneObject& object) {
    return glm::degrees(glm::angle(object.localRotation())) *
           (glm::axis(object.localRotation()).z < 0.0f ? -1.0f : 1.0f);
}

class DecorativeMotionTest : public platform::testing::EngineTest {
  protected:
    DecorativeMotionTest() {
        engine.System<platform::TweenSystem>();
        canvas = platform::CreateCanvasObject(engine, "Canvas");
        panel = platform::CreateUiObject(engine, "Panel", canvas);
        view = panel->AddBehaviour<platform::AnimatedView>();
        // A zero duration keeps the view's own animation from delaying the effects, so their time
        // can be counted from Show().
        view->duration = 0.0f;
        glow = platform::CreateUiObject(engine, "Glow", panel);
        view->HideImmediately();
    }
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::AnimatedView* view = nullptr;
    platform::SceneObject* glow = nullptr;
};

TEST_F(DecorativeMotionTest, BackLightSpinsNinetyDegreesASecondOnceTheViewIsShown) {
    auto* effect = canvas->AddBehaviour<BackLightRotateEffect>();
    effect->view = view;
    effect->objBackLight = glow;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(ZDegrees(*glow), 0.0f) << "no spin before the view is shown";
    view->Show();
    Seconds(0.5);
    // At 90 degrees a second, half a second gives 45 and one and a half give 135. The sign is
    // dropped because the direction is not under test, and the 2 degree margin is about 0.02
    // seconds of spin.
    EXPECT_NEAR(std::abs(ZDegrees(*glow)), 45.0f, 2.0f);
    Seconds(1.0);
    EXPECT_NEAR(std::abs(ZDegrees(*glow)), 135.0f, 2.0f) << "each loop carries on from the last";
}

TEST_F(DecorativeMotionTest, EffectsLetGoOfTheViewWhenDestroyed) {
    auto* effect = canvas->AddBehaviour<IconButtonEffect>();
    effect->view = view;
    effect->iconEffect = glow;
    // A frame passes first so that the effect can start and attach to the view before it is
    // destroyed.
    Frames(1);
    engine.Destroy(effect);
    Frames(1);
    view->Show();
    Seconds(0.5);
    // The scale is read while a live effect would be pulsing, so exactly 1 shows that nothing
    // still answers the view.
    EXPECT_EQ(glow->localScale(), glm::vec3(1.0f));
}

TEST_F(DecorativeMotionTest, IconButtonBreathesAfterTheViewIsShown) {
    auto* effect = canvas->AddBehaviour<IconButtonEffect>();
    effect->view = view;
    effect->iconEffect = glow;
    Frames(1);
    view->Show();
    Seconds(0.4);
    EXPECT_NEAR(glow->localScale().x, 1.1f, 0.02f);
}

// Same timing as the test above, but counted from the effect's creation, since there is no Show()
// to wait for.
TEST_F(DecorativeMotionTest, AnEffectWithoutAViewStartsAtOnce) {
    auto* effect = canvas->AddBehaviour<IconButtonEffect>();
    effect->iconEffect = glow;
    Seconds(0.4);
    EXPECT_NEAR(glow->localScale().x, 1.1f, 0.02f);
}

TEST_F(DecorativeMotionTest, AutoRotateTurnsAFixedStepEachFrame) {
    platform::SceneObject* wheel = platform::CreateUiObject(engine, "Wheel", canvas);
    auto* spinner = wheel->AddBehaviour<Auto_Rotate>();
    spinner->speed = 2.0f;
    spinner->direction = {0.0f, 0.0f, 1.0f};
    Frames(10);
    // The speed is in degrees per frame, not per second: 10 frames of 2 degrees make 20.
    EXPECT_NEAR(ZDegrees(*wheel), 20.0f, 0.01f);
}

TEST_F(DecorativeMotionTest, NotificationKeepsOneSequenceRunning) {
    auto* badge =
        platform::CreateUiObject(engine, "Badge", canvas)->AddBehaviour<IconNotification>();
    Frames(1);
    ASSERT_TRUE(badge->sequence.IsActive());
    // This copy of the handle still refers to the old sequence after the badge replaces its own.
    const platform::SequenceHandle first = badge->sequence;
    badge->ShowAnimation();
    EXPECT_FALSE(first.IsActive()) << "the old sequence is stopped";
    EXPECT_TRUE(badge->sequence.IsActive());
    Seconds(10.0);
    EXPECT_TRUE(badge->sequence.IsActive()) << "it restarts forever";
}

TEST_F(DecorativeMotionTest, EffectOnTheViewItselfStartsWhenTheViewIsShown) {
    auto* effect = panel->AddBehaviour<BackLightRotateEffect>();
    effect->view = view;
    effect->objBackLight = glow;
    // No frame runs between adding the effect and showing the view, so the effect must not miss a
    // view that is shown this early.
    view->Show();
    Seconds(0.5);
    EXPECT_NEAR(std::abs(ZDegrees(*glow)), 45.0f, 2.0f);
}

}  // namespace
