/*
 * Checks how an animated view shows and hides a panel: its fade, scale, events, active state and
 * effect on taps. The fixture starts with the panel inactive, and listeners append to a shared
 * event list so that tests can compare the order. Show or Hide begins a transition that engine
 * frames then advance, while the immediate variants put the view in a known state between cases.
 * With a half-second duration, a full transition takes 30 frames.
 */
#include "platform/ui/animated_view.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

constexpr int kQuarterSecond = 15;  // frames of 1/60 s

// A half-second panel that fades and grows from half size, built hidden, over a button.
class AnimatedViewTest : public UiTest {
  protected:
    AnimatedViewTest() {
        SceneObject* canvas = MakeCanvas("canvas");
        MakeButton(canvas, "under", {0, 0, 540, 960}, &clicks);
        // Added after the button and with the same area, so the panel takes the taps while it is
        // shown.
        panel = MakeImage(canvas, "panel", {0, 0, 540, 960});
        view = panel->object().AddBehaviour<AnimatedView>();
        view->duration = 0.5f;
        view->startScale = 0.5f;
        view->ease = Ease::Linear;
        view->onShowStarted.AddListener([this] { events.push_back("show started"); });
        view->onShown.AddListener([this] { events.push_back("shown"); });
        view->onHideStarted.AddListener([this] { events.push_back("hide started"); });
        view->onHidden.AddListener([this] { events.push_back("hidden"); });
        panel->object().SetActive(false);
        engine.StepFrames(1);
    }

    // Reads the CanvasGroup on the panel's own object, which has to exist when this is called;
    // this constructor doesn't add one itself.
    float alpha() const { return panel->object().GetBehaviour<CanvasGroup>()->alpha; }
    float scale() const { return panel->object().localScale().x; }

    UiImage* panel = nullptr;
    AnimatedView* view = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> clicks;
};

TEST_F(AnimatedViewTest, ShowFadesAndGrowsFromTheStartScale) {
    view->Show();
    EXPECT_TRUE(panel->object().activeSelf());
    EXPECT_EQ(events, std::vector<std::string>{"show started"});
    // The start pose is applied by Show itself, with no frame in between, so the panel can't flash
    // at full size.
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);

    engine.StepFrames(kQuarterSecond);
    EXPECT_NEAR(alpha(), 0.5f, 1e-3f);
    // Scale runs from startScale to 1: half way is 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(scale(), 0.75f, 1e-3f);
    EXPECT_TRUE(view->isAnimating());
    EXPECT_TRUE(view->isVisible());

    // One frame more than the remaining half leaves room for rounding at the boundary.
    engine.StepFrames(kQuarterSecond + 1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(events, (std::vector<std::string>{"show started", "shown"}));
}

TEST_F(AnimatedViewTest, HideEndsDeactivatedOrLettingHitsThrough) {
    struct Case {
        bool deactivateOnHide;
        bool activeAfter;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        view->deactivateOnHide = c.deactivateOnHide;
        // The first case leaves the panel inactive, so this must bring it back before the next.
        // Events are cleared afterwards so that only those of the hide are compared.
        view->ShowImmediately();
        events.clear();
        clicks.clear();
        Tap({270, 480});
        EXPECT_TRUE(clicks.empty());  // the shown panel covers the button

        view->Hide();
        EXPECT_TRUE(view->isAnimating());
        // Visibility turns false as soon as hiding begins, although the panel is still fading out.
        EXPECT_FALSE(view->isVisible());
        engine.StepFrames(2 * kQuarterSecond + 1);
        EXPECT_EQ(events, (std::vector<std::string>{"hide started", "hidden"}));
        EXPECT_EQ(panel->object().activeSelf(), c.activeAfter);
        EXPECT_FLOAT_EQ(alpha(), 0.0f);
        // The tap reaches the button in both cases: either the panel is inactive, or it is active
        // with alpha 0 and lets the hit pass.
        Tap({270, 480});
        EXPECT_EQ(clicks, std::vector<std::string>{"under"});
    }
}

TEST_F(AnimatedViewTest, ScaledOrUnscaledTimeWhilePaused) {
    engine.clock().timeScale = 0.0f;
    for (bool unscaled : {false, true}) {
        // Returns progress to zero, so the second round can't inherit anything from the first.
        view->HideImmediately();
        view->useUnscaledTime = unscaled;
        view->Show();
        // With the clock frozen, only unscaled time moves the view: 15 of 30 frames give a
        // progress of 0.5.
        engine.StepFrames(kQuarterSecond);
        EXPECT_NEAR(view->progress(), unscaled ? 0.5f : 0.0f, 1e-3f) << unscaled;
    }
}

TEST_F(AnimatedViewTest, HideDuringShowTurnsAroundFromWhereItIs) {
    view->Show();
    engine.StepFrames(kQuarterSecond);
    view->Hide();
    // Hiding starts at half progress, so it needs about 15 frames and not 30. After 13 it is still
    // running, and 3 more finish it. The interrupted show must never report that it was shown.
    engine.StepFrames(kQuarterSecond - 2);
    EXPECT_TRUE(view->isAnimating());
    engine.StepFrames(3);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"show started", "hide started", "hidden"}));
}

// Half way through a show, each ease of the shared table sets the fade (kept in 0..1) and the
// scale (free to overshoot) from its published value at 0.5.
TEST_F(AnimatedViewTest, HalfWayThroughAShowFollowsTheEase) {
    struct Case {
        Ease ease;
        float alpha;
        float scale;
    };
    // Scale is 0.5 + 0.5 * eased value, so InQuad's 0.25 gives 0.625. OutBack exceeds 1 at this
    // point: alpha is held at 1 while the scale reaches about 1.044.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.75f},
        {Ease::InQuad, 0.25f, 0.625f},
        {Ease::OutQuad, 0.75f, 0.875f},
        {Ease::OutBack, 1.0f, 0.5f + 0.5f * 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        view->HideImmediately();
        // Set while the view is hidden, before the show that uses it.
        view->ease = c.ease;
        view->Show();
        engine.StepFrames(kQuarterSecond);
        EXPECT_NEAR(alpha(), c.alpha, 1e-3f);
        EXPECT_NEAR(scale(), c.scale, 1e-3f);
    }
}

}  // namespace
}  // namespace platform
