/*
 * Checks that the kit's builder functions take the look of canvases, buttons, modals and counter
 * pills from the UiStyle passed to them. The button test runs once per ButtonCase: it builds a
 * canvas and a button in that style, inspects the face and the parts found by name, then taps the
 * button through the input system. The remaining tests cover a long label beside an icon, and the
 * sizes of a modal and a counter under two styles.
 */
#include "platform/ui/ui_kit.h"

#include <string>
#include <vector>

#include "platform/render/text_layout.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

// A style like a small-screen game's: fixed corners, shadow, shine, icons drawn from parts.
UiStyle SmallScreenStyle() {
    // The reference resolution equals the fixture's 540x960 screen, so sizes in this style are
    // pixels. Fields not set here keep the defaults of UiStyle. Offsets count y upwards, so the
    // shadow's -6 puts it below the face.
    UiStyle s;
    s.referenceResolution = {540.0f, 960.0f};
    s.iconLook = UiIconLook::Parts;
    s.button.cornerRadius = 22.0f;
    s.button.outlineColor.reset();
    s.button.shadowColor = Color(0, 0, 0, 0.28f);
    s.button.shadowOffset = {0.0f, -6.0f};
    s.button.shine = true;
    s.button.iconLeftOfLabel = false;
    s.button.labelCap = 30.0f;
    s.button.tallLabelCap = 46.0f;
    return s;
}

// One style and button size with the look expected of them. The radius is compared only for a
// rounded rectangle, so the circle's 0 is just a filler. fixedOutline says whether the face has
// the white outline of alpha 0.9, and iconFromParts whether the icon object carries a UiIcon.
struct ButtonCase {
    const char* what;
    UiStyle style;
    glm::vec2 size;
    bool shadow;
    UiShape shape;
    float radius;
    bool fixedOutline;
    bool iconFromParts;
    float labelFont;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ButtonCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.what;
}

// UiTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KitButtonTest : public UiTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(KitButtonTest, TheStyleDecidesTheButtonsLook) {
    const ButtonCase& c = GetParam();
    // The qualified name is needed because the fixture's own MakeCanvas, and MakeButton further
    // down, hide the free functions of the kit inside a test body.
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas", 0, c.style);
    EXPECT_EQ(canvas->GetBehaviour<CanvasScaler>()->referenceResolution,
              c.style.referenceResolution);
    int clicks = 0;
    Button* button = platform::MakeButton(
        engine, "Go", canvas, {0.5f, 0.5f}, c.size, {0, 0}, "Go", "home",
        Color(0.2f, 0.5f, 0.9f, 1.0f), [&clicks] { ++clicks; }, c.style);
    auto* face = button->object().GetBehaviour<UiImage>();
    EXPECT_EQ(face->shape, c.shape) << c.what;
    if (c.shape == UiShape::RoundedRect) {
        EXPECT_FLOAT_EQ(face->cornerRadius, c.radius) << c.what;
    }
    EXPECT_EQ(face->outlineColor == Color(1, 1, 1, 0.9f), c.fixedOutline) << c.what;
    // Parts are named after the button plus a suffix. The shadow is looked up from the canvas, the
    // icon and the label from the button itself.
    EXPECT_EQ(canvas->Find("GoShadow") != nullptr, c.shadow) << c.what;
    SceneObject* icon = button->object().Find("GoIcon");
    ASSERT_NE(icon, nullptr) << c.what;
    EXPECT_EQ(icon->GetBehaviour<UiIcon>() != nullptr, c.iconFromParts) << c.what;
    SceneObject* label = button->object().Find("GoLabel");
    ASSERT_NE(label, nullptr) << c.what;
    EXPECT_FLOAT_EQ(label->GetBehaviour<UiText>()->fontSize, c.labelFont) << c.what;

    engine.StepFrames(1);
    const ScreenRect rect = button->object().GetBehaviour<RectTransform>()->screenRect();
    // A tap is a press and a release with one frame each, so the click has been delivered by the
    // time the count is read.
    Tap(rect.center());
    EXPECT_EQ(clicks, 1) << c.what;
    // The shadow only shows: a tap on the strip of it below the face clicks nothing.
    Tap({rect.center().x, rect.y + rect.height + 2.0f});
    // The count must stay at 1. In the small-screen styles the shadow reaches 6 px below the face,
    // so a tap 2 px below lands on it; in the reference style there is no shadow and the tap just
    // misses the button.
    EXPECT_EQ(clicks, 1) << c.what;
}

// The small-screen labels are 0.22 of the button's height, 84 * 0.22 = 18.48 for the first, well
// under the cap of 30. In the fixed corner case, 39 is half the height of 78, so the button's ends
// are half circles.
INSTANTIATE_TEST_SUITE_P(
    Styles, KitButtonTest,
    ::testing::Values(
        // Reference: corners a third of the height, white outline, icon beside the label.
        ButtonCase{"reference",
                   ReferenceUiStyle(),
                   {400, 100},
                   false,
                   UiShape::RoundedRect,
                   32.0f,
                   true,
                   false,
                   42.0f},
        ButtonCase{"small screen",
                   SmallScreenStyle(),
                   {96, 84},
                   true,
                   UiShape::RoundedRect,
                   22.0f,
                   false,
                   true,
                   84 * 0.22f},
        ButtonCase{"fixed corner",
                   SmallScreenStyle().WithCorner(39.0f),
                   {200, 78},
                   true,
                   UiShape::RoundedRect,
                   39.0f,
                   false,
                   true,
                   78 * 0.22f},
        ButtonCase{"circle",
                   SmallScreenStyle().WithCircleButtons(),
                   {66, 66},
                   true,
                   UiShape::Circle,
                   0.0f,
                   false,
                   true,
                   66 * 0.22f}));

// Beside its icon, a label too long for the button shrinks on its own side of the icon.
TEST_F(UiTest, ALongLabelBesideItsIconStaysClearOfIt) {
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas", 0, ReferenceUiStyle());
    Button* button = platform::MakeButton(
        engine, "Go", canvas, {0.5f, 0.5f}, {380, 130}, {0, 0}, "2x Coins and more", "coin",
        Color(0.2f, 0.5f, 0.9f, 1.0f), [] {}, ReferenceUiStyle());
    engine.StepFrames(1);
    const ScreenRect icon =
        button->object().Find("GoIcon")->GetBehaviour<RectTransform>()->screenRect();
    SceneObject* label = button->object().Find("GoLabel");
    const ScreenRect box = label->GetBehaviour<RectTransform>()->screenRect();
    // Both boxes are in screen pixels, so their edges can be compared directly.
    EXPECT_GE(box.x, icon.x + icon.width);
    const auto* text = label->GetBehaviour<UiText>();
    // Text is measured in canvas units, so the limit is the label's own width and not that of its
    // screen box, which carries the canvas scale. The size measured is the one fitted to that
    // width, not the fontSize field.
    const float width = label->GetBehaviour<RectTransform>()->sizeDelta.x;
    EXPECT_LE(MeasureText(text->text, text->FittedFontSize(width), text->bold).x, width);
}

TEST_F(UiTest, ModalAndCounterTakeTheirSizesFromTheStyle) {
    const UiStyle styles[] = {ReferenceUiStyle(), SmallScreenStyle()};
    for (const UiStyle& style : styles) {
        SceneObject* canvas = platform::MakeCanvas(engine, "Canvas", 0, style);
        SceneObject* card = MakeModal(engine, "Panel", canvas, {400, 300}, "A title that is long",
                                      Color::Black(), style);
        // MakeModal returns the card, whose parent is the object that bears the given name.
        EXPECT_EQ(card->parent()->name(), "Panel");
        EXPECT_FLOAT_EQ(card->GetBehaviour<UiImage>()->cornerRadius, style.modal.cardRadius);
        EXPECT_FLOAT_EQ(card->Find("Title")->GetBehaviour<UiText>()->fontSize,
                        style.modal.longTitleFont);
        UiText* count =
            MakeCounterPill(engine, "Coins", canvas, {1, 1}, {0, 0}, "coin", Color::White(), style);
        // MakeCounterPill returns the number's text; the pill that takes its size from the style
        // is that text's parent.
        EXPECT_EQ(count->object().parent()->GetBehaviour<RectTransform>()->sizeDelta,
                  style.counter.pillSize);
        EXPECT_EQ(count->text, "0");
        // The canvas is destroyed and a frame run before the next style builds objects of the same
        // names.
        engine.Destroy(canvas);
        engine.StepFrames(1);
    }
}

}  // namespace
}  // namespace platform
