/*
 * Checks when a button accepts a click, how it looks while pressed or disabled, and how its
 * listeners can be changed. The fixture places two buttons on one canvas, and each click adds the
 * button's name to a shared list. Tests send pointer events through the UI fixture's helpers or
 * queue them directly, then compare that list, the pressed state and the tints. Several change the
 * scene between press and release, because a click depends on the state at both moments.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

const ScreenRect kLeft{20, 400, 200, 100};
const ScreenRect kRight{320, 400, 200, 100};
// The centres of the two rectangles: 20 + 200 / 2 = 120 and 320 + 200 / 2 = 420, both at a height
// of 400 + 100 / 2 = 450.
const glm::vec2 kInLeft{120, 450};
const glm::vec2 kInRight{420, 450};
// Level with the gap between the buttons and well past their bottom at 500, so it hits neither.
const glm::vec2 kOutside{270, 800};

class ButtonTest : public UiTest {
  protected:
    ButtonTest() {
        canvas = MakeCanvas("canvas");
        left = MakeButton(canvas, "left", kLeft, &clicks);
        right = MakeButton(canvas, "right", kRight, &clicks);
        engine.StepFrames(1);
    }

    SceneObject* canvas = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverTheButtonThatWasPressed) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> path;  // press at the first point, release at the last
        std::vector<std::string> expected;
    };
    // The button under the first point owns the press until release. Leaving it doesn't cancel
    // that, so coming back still clicks, while a press begun elsewhere can't be picked up by a
    // button.
    const Case cases[] = {
        {"tap", {kInLeft}, {"left"}},
        {"slide within", {kInLeft, kInLeft + glm::vec2(30, 10)}, {"left"}},
        {"released on another button", {kInLeft, kInRight}, {}},
        {"released outside", {kInLeft, kOutside}, {}},
        {"out and back in", {kInLeft, kOutside, kInLeft}, {"left"}},
        {"pressed outside, released on it", {kOutside, kInRight}, {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        Press(c.path.front());
        // Starts at the second point since the first was the press. A tap has a single point, so
        // it skips the loop and is released where it was pressed.
        for (size_t i = 1; i < c.path.size(); ++i) {
            MoveTo(c.path[i]);
        }
        Release(c.path.back());
        EXPECT_EQ(clicks, c.expected) << c.name;
    }
}

TEST_F(ButtonTest, TapQueuedWithinOneFrameClicks) {
    // Both events arrive before a frame has run. Handling them one frame apart keeps a very short
    // tap from being lost.
    input.QueuePointerDown(kInRight);
    input.QueuePointerUp(kInRight);
    engine.StepFrames(1);
    EXPECT_TRUE(clicks.empty());  // pressed now, released next frame
    engine.StepFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"right"});
}

TEST_F(ButtonTest, PressedLookHoldsWhilePressedAndInside) {
    auto* image = left->object().GetBehaviour<UiImage>();
    auto* rect = left->object().GetBehaviour<RectTransform>();
    Press(kInLeft);
    EXPECT_TRUE(left->isPressed());
    EXPECT_EQ(image->tint, left->looks.pressedTint);
    EXPECT_FLOAT_EQ(rect->visualScale, left->looks.pressedScale);
    // Sliding off restores the normal look at once, but the press itself is remembered: moving
    // back below brings the pressed state back without a new press.
    MoveTo(kOutside);
    EXPECT_FALSE(left->isPressed());
    EXPECT_EQ(image->tint, left->looks.normalTint);
    EXPECT_FLOAT_EQ(rect->visualScale, 1.0f);
    MoveTo(kInLeft);
    EXPECT_TRUE(left->isPressed());
    Release(kInLeft);
    EXPECT_EQ(image->tint, left->looks.normalTint);
    EXPECT_FLOAT_EQ(rect->visualScale, 1.0f);

    // Held near the edge, the finger stays on the button although its look shrinks.
    Press({kLeft.x + 2, kLeft.y + 2});
    // The pressed look is 190 wide instead of 200, so a point 2 from the corner can lie outside
    // what is painted. Hits must use the full rectangle, or the button would flip between pressed
    // and released; several frames would show that.
    for (int frame = 0; frame < 3; ++frame) {
        engine.StepFrames(1);
        EXPECT_TRUE(left->isPressed()) << "frame " << frame;
    }
}

TEST_F(ButtonTest, PressedLookIsPaintedSmaller) {
    Press(kInLeft);
    DrawList list;
    ui.Paint(list);
    ASSERT_EQ(list.commands().size(), 2u);
    // The left button was made first, so it is painted first, at 190 by 95. The other keeps its
    // full size.
    EXPECT_EQ(list.commands()[0].size, glm::vec2(kLeft.width, kLeft.height) * 0.95f);
    EXPECT_EQ(list.commands()[1].size, glm::vec2(kRight.width, kRight.height));
}

TEST_F(ButtonTest, ButtonUnderAnInputBlockerIsNotClicked) {
    SceneObject* overlay = MakeCanvas("overlay", 5);
    overlay->AddBehaviour<CanvasGroup>();
    // A fully transparent image still takes the tap; being invisible by color doesn't let hits
    // through.
    MakeImage(overlay, "blocker", {0, 0, 540, 960})->color = Color::Clear();
    Tap(kInLeft);
    EXPECT_TRUE(clicks.empty());
    overlay->SetActive(false);
    Tap(kInLeft);
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
}

TEST_F(ButtonTest, ButtonWhoseGroupIsNotInteractableIsNotClickedAndLooksDisabled) {
    // The group sits on the canvas, so its setting reaches the buttons below it.
    auto* group = canvas->AddBehaviour<CanvasGroup>();
    group->interactable = false;
    Tap(kInLeft);
    // Calling Click from code obeys the group just as a tap does.
    left->Click();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(left->object().GetBehaviour<UiImage>()->tint, left->looks.disabledTint);
    EXPECT_FALSE(left->isPressed());

    group->interactable = true;
    // The tint is brought up to date by a frame, not by the assignment above.
    engine.StepFrames(1);
    EXPECT_EQ(left->object().GetBehaviour<UiImage>()->tint, left->looks.normalTint);
    Tap(kInLeft);
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
}

TEST_F(ButtonTest, GroupTurnedOffDuringThePressPreventsTheClick) {
    Press(kInLeft);
    // The press was accepted while the button was enabled, so the group has to be consulted again
    // on release.
    canvas->AddBehaviour<CanvasGroup>()->interactable = false;
    Release(kInLeft);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, ButtonDeactivatedDuringThePressIsNotClicked) {
    Press(kInLeft);
    left->object().SetActive(false);
    // A frame passes while the button is inactive, which drops the press for good. Reactivating it
    // before the release must not revive the click.
    engine.StepFrames(1);
    left->object().SetActive(true);
    Release(kInLeft);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(left->isPressed());
}

TEST_F(ButtonTest, ListenersCanBeRemovedAndClearedEvenWhileRunning) {
    std::vector<std::string> calls;
    UiEvent<>::ListenerId once = 0;
    // The lambda takes the id by reference because AddListener returns it only after the lambda
    // has been built.
    once = left->onClick.AddListener([&] {
        calls.push_back("once");
        left->onClick.RemoveListener(once);
    });
    const auto counted = left->onClick.AddListener([&] { calls.push_back("counted"); });
    Tap(kInLeft);
    Tap(kInLeft);
    // Removing a listener during the first tap doesn't make that tap skip the one after it: the
    // first tap calls both, the second only the one left.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "counted", "counted"}));

    EXPECT_TRUE(left->onClick.RemoveListener(counted));
    // The id is already gone, so a second removal reports false.
    EXPECT_FALSE(left->onClick.RemoveListener(counted));
    // This also removes the fixture's own listener, which is why the next tap leaves the click
    // list empty.
    left->onClick.RemoveAllListeners();
    clicks.clear();
    Tap(kInLeft);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace platform
