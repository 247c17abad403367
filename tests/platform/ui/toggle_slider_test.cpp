/*
 * Drives toggles, toggle groups and sliders through simulated pointer input and direct setter
 * calls, and checks both the resulting state and the change events. The fixtures build the widgets
 * on a canvas where one unit is one pixel, so a test can compute a screen point from a row index
 * or a track fraction. Listeners attached during setup append to a vector in the fixture, and
 * comparing that vector shows that an event fired, in which order, and that refused or repeated
 * changes stayed silent.
 */
#include <gtest/gtest.h>

#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

// --- toggles ---

class ToggleTest : public UiTest {
  protected:
    ToggleTest() { canvas = MakeCanvas("canvas"); }

    // A toggle at row index (100 px high rows), recording "name=value" on change.
    Toggle* MakeToggle(const std::string& name, int row) {
        UiImage* box = MakeImage(canvas, name, RowRect(row));
        auto* toggle = box->object().AddBehaviour<Toggle>();
        SceneObject* mark = CreateUiObject(engine, name + ".mark", &box->object());
        toggle->checkmark = mark->AddBehaviour<UiImage>();
        // Puts the toggle in a known off state before the listener is attached, so setup leaves no
        // entry in changes.
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.AddListener(
            [this, name](bool on) { changes.push_back(name + (on ? "=on" : "=off")); });
        return toggle;
    }
    // Row 0 covers y 100 to 180 and row 1 covers y 200 to 280. The 20 px gap keeps neighbouring
    // rows from sharing a tap point; the centre of row 1 is (270, 240).
    static ScreenRect RowRect(int row) { return {20, 100.0f + 100.0f * row, 500, 80}; }
    static glm::vec2 RowPoint(int row) { return RowRect(row).center(); }

    SceneObject* canvas = nullptr;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, TapFlipsItAndTheCheckmarkFollows) {
    Toggle* sound = MakeToggle("sound", 0);
    engine.StepFrames(1);
    Tap(RowPoint(0));
    EXPECT_TRUE(sound->isOn());
    EXPECT_TRUE(sound->checkmark->enabled());
    Tap(RowPoint(0));
    EXPECT_FALSE(sound->isOn());
    EXPECT_FALSE(sound->checkmark->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"sound=on", "sound=off"}));

    sound->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(sound->checkmark->enabled());
    sound->SetIsOn(true);  // unchanged: no event
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, GroupKeepsOneOnAndHonoursAllowSwitchOff) {
    struct Case {
        bool allowSwitchOff;
        std::vector<std::string> afterTappingTheOnToggle;
        bool firstStaysOn;
    };
    const Case cases[] = {{false, {}, true}, {true, {"a=off"}, false}};
    for (const Case& c : cases) {
        Engine& e = engine;
        SceneObject* groupObject = CreateUiObject(e, "group", canvas);
        auto* group = groupObject->AddBehaviour<ToggleGroup>();
        group->allowSwitchOff = c.allowSwitchOff;
        Toggle* a = MakeToggle("a", 0);
        Toggle* b = MakeToggle("b", 1);
        a->SetGroup(group);
        b->SetGroup(group);
        // Switched on by hand because a group that allows switching off need not turn a toggle on
        // at start. This records "a=on", which the clear below drops before the taps are judged.
        a->SetIsOn(true);
        engine.StepFrames(1);
        changes.clear();

        Tap(RowPoint(1));
        // The order matters here: the group turns the old toggle off, and reports it, before the
        // new one reports on.
        EXPECT_EQ(changes, (std::vector<std::string>{"a=off", "b=on"}));
        EXPECT_EQ(group->ActiveToggle(), b);

        changes.clear();
        // The second tap lands on b, which is already on. With allowSwitchOff false the tap is
        // refused, b stays on and nothing is recorded; with true b goes off and "b=off" is the
        // single entry.
        Tap(RowPoint(1));
        EXPECT_EQ(b->isOn(), !c.allowSwitchOff);
        std::vector<std::string> expected =
            c.allowSwitchOff ? std::vector<std::string>{"b=off"} : std::vector<std::string>{};
        EXPECT_EQ(changes, expected) << c.allowSwitchOff;

        // The next case places its toggles on the same rows, so the old ones must be gone before
        // it taps there. The frame stepped after the Destroy calls comes before that rebuild.
        for (Toggle* t : {a, b}) {
            e.Destroy(&t->object());
        }
        e.Destroy(groupObject);
        engine.StepFrames(1);
        changes.clear();
    }
}

TEST_F(ToggleTest, GroupThatMayNotSwitchOffTurnsItsFirstToggleOnAtStart) {
    auto* group = CreateUiObject(engine, "group", canvas)->AddBehaviour<ToggleGroup>();
    Toggle* a = MakeToggle("a", 0);
    Toggle* b = MakeToggle("b", 1);
    a->SetGroup(group);
    b->SetGroup(group);
    // Neither toggle was switched on by the test; this first frame is when the group picks a, the
    // first one to join.
    engine.StepFrames(1);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
    b->SetIsOn(false);  // the only one on: refused
    EXPECT_TRUE(b->isOn());
}

// --- sliders ---

// A slider whose track spans x 70..470 on screen, with a fill and a handle.
class SliderTest : public UiTest {
  protected:
    SliderTest() {
        SceneObject* canvas = MakeCanvas("canvas");
        UiImage* background = MakeImage(canvas, "slider", {70, 400, 400, 40});
        slider = background->object().AddBehaviour<Slider>();
        SceneObject* fillArea = CreateUiObject(engine, "fill area", &background->object());
        fillArea->GetBehaviour<RectTransform>()->Stretch();
        SceneObject* fill = CreateUiObject(engine, "fill", fillArea);
        // With the fill out of raycasting, a press over it reaches the slider's background
        // instead.
        fill->AddBehaviour<UiImage>()->raycastTarget = false;
        slider->fillRect = fill->GetBehaviour<RectTransform>();
        slider->fillRect->Stretch();
        SceneObject* handle = CreateUiObject(engine, "handle", fillArea);
        handle->AddBehaviour<UiImage>();
        slider->handleRect = handle->GetBehaviour<RectTransform>();
        // The slider moves both x anchors of the handle to the same fraction, so sizeDelta.x is
        // the handle's whole width, 40 px.
        slider->handleRect->sizeDelta = {40, 0};
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        engine.StepFrames(1);
    }
    // Maps a track fraction to a screen point at mid-height: 0.25 gives x = 70 + 100 = 170, and y
    // is 420 within the 400 to 440 band.
    static glm::vec2 At(float fraction) { return {70.0f + 400.0f * fraction, 420.0f}; }

    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
    Press(At(0.25f));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    MoveTo(At(0.75f));
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // The x here is 670, beyond even the 540 px screen. The slider keeps following the pointer it
    // was pressed with and clamps to 1. The release at the same point adds no fourth entry to
    // values.
    MoveTo({At(1.0f).x + 200.0f, 600.0f});  // dragging far past the end and off the slider
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Release({At(1.0f).x + 200.0f, 600.0f});
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));

    slider->SetValue(0.4f);
    // The fill stretches from the track's start to the value, while the handle sits at the value
    // with both anchors equal. At 0.4 the handle's centre is x = 70 + 160 = 230.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.4f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.4f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMax.x, 0.4f);
    EXPECT_NEAR(slider->handleRect->screenRect().center().x, At(0.4f).x, 1e-3f);
}

TEST_F(SliderTest, RangeAndWholeNumbers) {
    struct Case {
        float minValue, maxValue;
        bool whole;
        float pressAt;
        float expected;
    };
    // The value is minValue + fraction * (maxValue - minValue), rounded when whole is set. On
    // 0..10 a press at 0.26 gives 2.6, or 3 when rounded; on -1..1 a press at 0.75 gives -1 + 1.5
    // = 0.5.
    const Case cases[] = {
        {0, 10, true, 0.26f, 3.0f},
        {0, 10, false, 0.26f, 2.6f},
        {-1, 1, false, 0.75f, 0.5f},
        {10, 20, true, 0.0f, 10.0f},
    };
    for (const Case& c : cases) {
        slider->minValue = c.minValue;
        slider->maxValue = c.maxValue;
        slider->wholeNumbers = c.whole;
        // The slider is shared by the cases, so the value is moved into the new range first and
        // does not carry over from the previous case.
        slider->SetValueWithoutNotify(c.minValue);
        Tap(At(c.pressAt));
        EXPECT_NEAR(slider->value(), c.expected, 1e-4f) << c.minValue << ".." << c.maxValue;
    }
    // The last case's range of 10..20 is still set, so 99 clamps to 20.
    slider->SetValue(99.0f);
    EXPECT_FLOAT_EQ(slider->value(), 20.0f);
}

TEST_F(SliderTest, NotInteractableSliderIgnoresThePointer) {
    slider->setInteractable(false);
    // The press is at 0.1 and the four moves reach 0.3, 0.5, 0.7 and 0.9, so both pressing and
    // dragging are shown to be ignored.
    Drag(At(0.1f), At(0.9f), 4);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace platform
