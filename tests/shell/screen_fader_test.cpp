/*
 * Steps the screen fader and the toast message through simulated time and compares opacity, active
 * state and callback counts at chosen moments. The fader tests build a fader by hand or get one
 * from the hub scene, then advance the engine and look at the result. Because time moves in frames
 * of 1/60 s, the samples are kept clear of the exact moments when a fade starts or ends.
 * ScreenFader::Instance is shared static state, so the tests about persistence compare it again
 * after scene loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/engine.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "shell/helper.h"
#include "shell/hub_scene.h"
#include "shell/screen_fader.h"
#include "tests/support/engine_fixture.h"

namespace {

using platform::Ref;
using platform::SceneObject;

// Halfway through a fade the opacity is strictly between its ends, whatever the easing.
void ExpectPartway(float alpha) {
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f);
}

class ScreenFaderTest : public platform::testing::EngineTest {
  protected:
    // Both scenes get a null third argument, where the hub test passes BuildHubScene, so the tests
    // supply the objects themselves. A failed assertion here keeps the test body from running
    // without an active scene.
    void SetUp() override {
        engine.System<platform::TweenSystem>();
        engine.scenes().Register("A", -1, nullptr);
        engine.scenes().Register("B", -1, nullptr);
        ASSERT_TRUE(engine.LoadSceneNow("A"));
    }

    // A fader canvas as scenes author it: the fader and its image below a root object.
    ScreenFader* MakeFader(const std::string& canvasName) {
        SceneObject* canvas = Make(canvasName);
        SceneObject* holder = Make("Fader", canvas);
        // The behaviour is attached before its image exists, so the fader has to become Instance
        // without relying on the image.
        auto* fader = holder->AddBehaviour<ScreenFader>();
        SceneObject* cover = Make("Cover", holder);
        fader->image = cover->AddBehaviour<platform::UiImage>();
        cover->SetActive(false);
        return fader;
    }
};

TEST_F(ScreenFaderTest, TheFirstFaderIsKeptAcrossSceneLoadsAndLaterOnesRemoveTheirParent) {
    ScreenFader* first = MakeFader("FaderCanvas");
    // A Ref turns false once its target is destroyed, which the raw pointer cannot show. Later
    // checks therefore ask the Ref first.
    Ref<ScreenFader> firstRef(first);
    EXPECT_EQ(ScreenFader::Instance.get(), first);
    // The question is put to the fader's own object, which is a child of the canvas and not the
    // root.
    EXPECT_TRUE(engine.IsPersistent(first->gameObject()));

    engine.LoadScene("B");
    Frames(1);
    ASSERT_EQ(engine.activeSceneName(), "B");
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(ScreenFader::Instance.get(), first);

    // The second fader gets a canvas of its own because the whole parent is expected to go, not
    // just the object holding the fader. It has no image, so the removal must not depend on one.
    SceneObject* laterCanvas = Make("LaterCanvas");
    Ref<SceneObject> laterCanvasRef(laterCanvas);
    SceneObject* laterHolder = Make("Fader", laterCanvas);
    laterHolder->AddBehaviour<ScreenFader>();
    Frames(1);
    EXPECT_FALSE(laterCanvasRef);
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(ScreenFader::Instance.get(), first);
}

TEST_F(ScreenFaderTest, FadesSetOpacitySwitchTheImageAndRunTheirEndCall) {
    struct Case {
        bool fadeIn;
        bool disableOnEnd;
        float alphaAtEnd;
        bool activeAtEnd;
    };
    // The end opacity follows from the direction alone, and the image's final active state from
    // disableOnEnd alone. Fading in with disableOnEnd therefore ends fully opaque but inactive.
    const Case cases[] = {
        {true, false, 1.0f, true},
        {true, true, 1.0f, false},
        {false, true, 0.0f, false},
        {false, false, 0.0f, true},
    };
    ScreenFader* fader = MakeFader("FaderCanvas");
    platform::UiImage* image = fader->image.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fadeIn ? "in" : "out") + (c.disableOnEnd ? ", disable" : ""));
        // One fader serves all four cases, so the image is switched off again here. Without this,
        // an image left active by the previous case would hide a fade that fails to activate it.
        image->object().SetActive(false);
        // The end call captures this local by reference, so the fade has to finish within the same
        // pass. The steps add up to 0.5 s against a fade of 0.4 s, which leaves about six frames
        // to spare.
        int ended = 0;
        if (c.fadeIn) {
            fader->FadeIn(
                0.4f, [&] { ++ended; }, c.disableOnEnd);
        } else {
            fader->FadeOut(
                0.4f, [&] { ++ended; }, c.disableOnEnd);
        }
        EXPECT_TRUE(image->object().activeSelf());
        // The start opacity is set by the call itself, before any frame has run.
        EXPECT_FLOAT_EQ(image->color.a, c.fadeIn ? 0.0f : 1.0f);
        Seconds(0.2);
        ExpectPartway(image->color.a);
        EXPECT_EQ(ended, 0);
        Seconds(0.3);
        EXPECT_FLOAT_EQ(image->color.a, c.alphaAtEnd);
        EXPECT_EQ(image->object().activeSelf(), c.activeAtEnd);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(ScreenFaderTest, FadeInOutRunsItsActionAfterTheFirstHalfAndTheDelay) {
    ScreenFader* fader = MakeFader("FaderCanvas");
    platform::UiImage* image = fader->image.get();
    int actions = 0;
    int ended = 0;
    // In over 0.5 s, the action at 0.5 + 0.5 = 1.0 s, out until 1.5 s.
    fader->FadeInOut(
        1.0f, 0.5f, [&] { ++actions; }, [&] { ++ended; });
    EXPECT_TRUE(image->object().activeSelf());
    Seconds(0.25);
    ExpectPartway(image->color.a);
    Seconds(0.65);  // 0.9 s
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(actions, 0);
    Seconds(0.2);  // 1.1 s
    EXPECT_EQ(actions, 1);
    // At 1.1 s the fade out has run for only 0.1 s of its 0.5 s, so the test asks just that the
    // opacity has begun to fall.
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_EQ(ended, 0);
    Seconds(0.5);  // 1.6 s
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(image->object().activeSelf());
}

TEST_F(ScreenFaderTest, TheHubCreatesOnePersistentFaderOnItsFirstVisit) {
    engine.scenes().Register("MainMenu", -1, BuildHubScene);
    ASSERT_TRUE(engine.LoadSceneNow("MainMenu"));
    Frames(1);
    ASSERT_TRUE(ScreenFader::Instance);
    Ref<ScreenFader> fader = ScreenFader::Instance;
    EXPECT_TRUE(engine.IsPersistent(fader->gameObject()));
    ASSERT_TRUE(fader->image);
    EXPECT_FALSE(fader->image->object().activeSelf());

    engine.LoadScene("B");
    Frames(1);
    engine.LoadScene("MainMenu");
    Frames(2);
    // The Ref is checked before the comparison below, since two empty references could also be
    // equal. The count of one then shows that the second hub visit left no extra fader behind.
    ASSERT_TRUE(fader);
    EXPECT_EQ(ScreenFader::Instance, fader);
    EXPECT_EQ(engine.FindBehaviours<ScreenFader>(true).size(), 1u);
}

using HelperTest = ScreenFaderTest;

// HelperTest is an alias of the fader fixture, so the same SetUp runs first.
TEST_F(HelperTest, ShowMessageFadesTheToastInHoldsItAndHidesIt) {
    auto* text = Make("Toast")->AddBehaviour<platform::UiText>();
    text->object().SetActive(false);
    const platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    Helper::ShowMessage(text, "Not enough coins", red, 1.0f);
    EXPECT_EQ(text->text, "Not enough coins");
    EXPECT_TRUE(text->object().activeSelf());
    EXPECT_FLOAT_EQ(text->color.r, 1.0f);
    EXPECT_FLOAT_EQ(text->color.g, 0.0f);
    // The message colour has alpha 1, yet the text starts at 0: red, green and blue are applied at
    // once while the opacity is left to the fade.
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);

    struct Sample {
        double at;    // seconds since the toast was shown
        float alpha;  // negative: partway through a fade
        bool active;
    };
    // The fades and the hold put the changes at 0.3, 1.3 and 1.6 s. The samples must stay in
    // rising order, because the loop steps only the difference from the previous one, for example
    // 1.45 - 1.25 = 0.2 s.
    const Sample samples[] = {
        {0.15, -1.0f, true},                       // fading in over 0.3 s
        {0.5, 1.0f, true},                         // held for 1 s
        {1.25, 1.0f, true},  {1.45, -1.0f, true},  // fading out over 0.3 s
        {1.8, 0.0f, false},                        // hidden
    };
    double now = 0.0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        Seconds(s.at - now);
        now = s.at;
        if (s.alpha < 0.0f) {
            ExpectPartway(text->color.a);
        } else {
            EXPECT_FLOAT_EQ(text->color.a, s.alpha);
        }
        EXPECT_EQ(text->object().activeSelf(), s.active);
    }
}

TEST_F(HelperTest, ShowMessageWithoutATextDoesNothing) {
    Helper::ShowMessage(nullptr, "ignored", platform::Color::White(), 1.0f);
    // Two seconds outlast a whole toast of 1.6 s, so work wrongly scheduled for the null text
    // would have run by then.
    Seconds(2.0);
    SUCCEED();
}

}  // namespace
