/*
 * Checks what the interface system puts in a draw list for images, icons and text: the kind of
 * command, its box, clip, colours and order. The tests build objects under a canvas made by the
 * fixture, set fields on them, paint into a new list and compare the commands. No engine frame
 * runs between a change and the paint, so the commands must follow the fields as they stand at
 * that moment. Expected boxes are screen pixels with y running down from the top, while rectangle
 * transforms count y upwards. Canvas units equal pixels except where a test adds a CanvasScaler.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

class PaintTest : public UiTest {
  protected:
    // The canvas has sorting order 0 and is made anew for each test, because gtest constructs one
    // fixture object per test.
    PaintTest() { canvas = MakeCanvas("canvas"); }

    // Paints into a local list and returns the commands by value, so a caller can keep the result
    // of one paint and compare it with a later one, as the icon turning test does.
    std::vector<DrawCommand> Painted() {
        DrawList list;
        ui.Paint(list);
        return list.commands();
    }
    // The one command painted; fails the test when there is not exactly one.
    DrawCommand Only() {
        // The count check is an EXPECT because gtest's ASSERT macros return without a value and so
        // work only in void functions. The test therefore runs on after a wrong count, and the
        // default command keeps front() from being called on an empty vector.
        const std::vector<DrawCommand> commands = Painted();
        EXPECT_EQ(commands.size(), 1u);
        return commands.empty() ? DrawCommand{} : commands.front();
    }

    SceneObject* canvas = nullptr;
};

// The ASSERT keeps an empty optional from being dereferenced below. It leaves only this helper, so
// the calling test goes on to its next check. The label names the failing case, since the reported
// line is the same for every caller.
void ExpectClip(const DrawCommand& cmd, const ScreenRect& expected, const char* label) {
    ASSERT_TRUE(cmd.clip.has_value()) << label;
    EXPECT_NEAR(cmd.clip->x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(cmd.clip->y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(cmd.clip->width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(cmd.clip->height, expected.height, 1e-3f) << label;
}

// A straight fill keeps the full-size shape and cuts it with a clip rectangle, so the rounded
// corners at the filled end stay as they are and the cut edge is straight.
TEST_F(PaintTest, StraightFillsClipTheImageToTheFilledPart) {
    UiImage* bar = MakeImage(canvas, "bar", {100, 200, 200, 40});
    bar->shape = UiShape::RoundedRect;
    struct Case {
        const char* name;
        UiFillMethod method;
        UiFillOrigin origin;
        float amount;
        ScreenRect clip;
    };
    // The clip follows from the bar's box, x 100 to 300 and y 200 to 240. A quarter from the right
    // is 0.25 * 200 = 50 wide and starts at 300 - 50 = 250. Half from the bottom is 20 high and
    // starts at 240 - 20 = 220, because y grows downwards. A horizontal fill with origin Bottom
    // gives the same clip as one from the left. At 0.999 the clip must still be there, 199.8 wide,
    // and not be rounded up to a full bar.
    const Case cases[] = {
        {"quarter from the left",
         UiFillMethod::Horizontal,
         UiFillOrigin::Left,
         0.25f,
         {100, 200, 50, 40}},
        {"quarter from the right",
         UiFillMethod::Horizontal,
         UiFillOrigin::Right,
         0.25f,
         {250, 200, 50, 40}},
        {"horizontal ignores a vertical origin",
         UiFillMethod::Horizontal,
         UiFillOrigin::Bottom,
         0.5f,
         {100, 200, 100, 40}},
        {"half from the bottom",
         UiFillMethod::Vertical,
         UiFillOrigin::Bottom,
         0.5f,
         {100, 220, 200, 20}},
        {"three quarters from the top",
         UiFillMethod::Vertical,
         UiFillOrigin::Top,
         0.75f,
         {100, 200, 200, 30}},
        {"almost full",
         UiFillMethod::Horizontal,
         UiFillOrigin::Left,
         0.999f,
         {100, 200, 199.8f, 40}},
    };
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        // One image is reused for all the cases, so each case sets method, origin and amount
        // before painting; a field left out would carry over from the case before.
        const DrawCommand cmd = Only();
        EXPECT_EQ(cmd.kind, DrawKind::Rect) << c.name;
        EXPECT_EQ(cmd.size, glm::vec2(200, 40)) << c.name;  // the shape keeps its size
        ExpectClip(cmd, c.clip, c.name);
    }
}

// A radial fill changes the command's kind to Pie and needs no clip; the part shown is given by
// the start and sweep angles.
TEST_F(PaintTest, RadialFillIsAPieSweepFromItsOrigin) {
    UiImage* dial = MakeImage(canvas, "dial", {100, 100, 100, 100});
    dial->shape = UiShape::Circle;
    dial->fillMethod = UiFillMethod::Radial;
    struct Case {
        UiFillOrigin origin;
        bool clockwise;
        float amount;
        float start, sweep;
    };
    // Angles run clockwise from the top: Top 0, Right 90, Bottom 180, Left 270. The sweep is
    // amount * 360 and stays positive in both directions, so a counterclockwise fill moves its
    // start back by the sweep instead. Left with 0.125 sweeps 45 and starts at 270 - 45 = 225;
    // Bottom with 0.5 starts at 180 - 180 = 0.
    const Case cases[] = {
        {UiFillOrigin::Top, true, 0.25f, 0.0f, 90.0f},
        {UiFillOrigin::Right, true, 0.5f, 90.0f, 180.0f},
        {UiFillOrigin::Bottom, false, 0.5f, 0.0f, 180.0f},
        {UiFillOrigin::Left, false, 0.125f, 225.0f, 45.0f},
    };
    for (const Case& c : cases) {
        dial->fillOrigin = c.origin;
        dial->fillClockwise = c.clockwise;
        dial->fillAmount = c.amount;
        const DrawCommand cmd = Only();
        EXPECT_EQ(cmd.kind, DrawKind::Pie);
        EXPECT_FLOAT_EQ(cmd.startDegrees, c.start);
        EXPECT_FLOAT_EQ(cmd.sweepDegrees, c.sweep);
        EXPECT_EQ(cmd.center, glm::vec2(150, 150));
        EXPECT_FALSE(cmd.clip.has_value());
    }
}

TEST_F(PaintTest, EmptyFillDrawsNothingAndFullFillDrawsTheWholeShape) {
    UiImage* dial = MakeImage(canvas, "dial", {100, 100, 100, 100});
    dial->shape = UiShape::Circle;
    // Both ends of the range are special for a straight and a radial fill alike: 0 gives no
    // command at all, and 1 gives the plain Ellipse, with neither a clip nor a Pie of 360 degrees.
    for (UiFillMethod method : {UiFillMethod::Horizontal, UiFillMethod::Radial}) {
        dial->fillMethod = method;
        dial->fillAmount = 0.0f;
        EXPECT_TRUE(Painted().empty());
        dial->fillAmount = 1.0f;
        const DrawCommand cmd = Only();
        EXPECT_EQ(cmd.kind, DrawKind::Ellipse);
        EXPECT_FALSE(cmd.clip.has_value());
    }
}

// The screen is 540 wide and the reference 1080, so one canvas unit is half a pixel: corner radius
// 20 becomes 10 and outline width 6 becomes 3.
TEST_F(PaintTest, ShapeDetailsScaleWithTheCanvasAndGroupsFadeEveryColour) {
    canvas->AddBehaviour<CanvasScaler>()->referenceResolution = {1080, 1920};  // half scale
    SceneObject* panel = CreateUiObject(engine, "panel", canvas);
    panel->AddBehaviour<CanvasGroup>()->alpha = 0.5f;
    auto* image = panel->AddBehaviour<UiImage>();
    image->shape = UiShape::RoundedRect;
    image->cornerRadius = 20.0f;
    image->outlineWidth = 6.0f;
    image->color = Color(1, 0, 0, 0.8f);
    image->gradientBottom = Color(0, 0, 1, 1);
    image->outlineColor = Color(0, 1, 0, 1);
    image->tint = Color(0.5f, 0.5f, 0.5f, 1.0f);

    const DrawCommand cmd = Only();
    EXPECT_FLOAT_EQ(cmd.cornerRadius, 10.0f);
    EXPECT_FLOAT_EQ(cmd.outlineWidth, 3.0f);
    EXPECT_EQ(cmd.size, glm::vec2(50, 50));  // 100 canvas units at half scale
    // Each colour is multiplied by the tint, and the group's alpha then fades only the alpha
    // channel. For the fill, red is 1 * 0.5 = 0.5 and alpha is 0.8 * 1 * 0.5 = 0.4; the gradient's
    // bottom and the outline start at alpha 1 and end at 0.5.
    EXPECT_EQ(cmd.color, Color(0.5f, 0, 0, 0.4f));
    ASSERT_TRUE(cmd.bottomColor.has_value());
    EXPECT_EQ(*cmd.bottomColor, Color(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(cmd.outlineColor, Color(0, 0.5f, 0, 0.5f));

    // A group at alpha 0 drops its graphics from the list rather than sending commands nobody can
    // see.
    panel->GetBehaviour<CanvasGroup>()->alpha = 0.0f;
    EXPECT_TRUE(Painted().empty());
}

// Icons and pictures share the kind Image and differ in the field that names the source: text for
// an icon, imageId for a picture. Siblings paint in the order they were made, which fixes the
// indices below.
TEST_F(PaintTest, IconsAndPicturesPassTheirNamesAndIdsToTheRenderer) {
    UiImage* icon = MakeImage(canvas, "icon", {0, 0, 64, 64});
    icon->shape = UiShape::Icon;
    icon->iconName = "gear";
    UiImage* picture = MakeImage(canvas, "picture", {0, 100, 64, 64});
    picture->shape = UiShape::Picture;
    picture->pictureId = 7;
    const std::vector<DrawCommand> commands = Painted();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, DrawKind::Image);
    EXPECT_EQ(commands[0].text, "gear");
    EXPECT_EQ(commands[1].kind, DrawKind::Image);
    EXPECT_EQ(commands[1].imageId, 7);
}

TEST_F(PaintTest, TextCarriesItsBoxPixelFontSizeAndStyle) {
    canvas->AddBehaviour<CanvasScaler>()->referenceResolution = {1080, 1920};
    SceneObject* label = CreateUiObject(engine, "label", canvas);
    auto* rect = label->GetBehaviour<RectTransform>();
    // The offset counts from the box's top edge, not its centre: 100 units down is 50 px, the
    // height of 120 units is 60 px, so the centre lies at 50 + 30 = 80.
    rect->AnchorAt({0.5f, 1.0f}, {600, 120}, {0, -100});  // top centre, 100 units down
    auto* text = label->AddBehaviour<UiText>();
    text->text = "Level 12";
    text->fontSize = 48.0f;
    text->bold = true;
    text->align = TextAlign::Left;
    text->verticalAlign = TextVerticalAlign::Top;
    text->color = Color::Black();

    const DrawCommand cmd = Only();
    EXPECT_EQ(cmd.kind, DrawKind::Text);
    EXPECT_EQ(cmd.text, "Level 12");
    EXPECT_FLOAT_EQ(cmd.fontSize, 24.0f);
    EXPECT_EQ(cmd.center, glm::vec2(270, 80));  // box from y 50 to 110
    EXPECT_EQ(cmd.size, glm::vec2(300, 60));
    EXPECT_TRUE(cmd.bold);
    EXPECT_EQ(cmd.align, TextAlign::Left);
    EXPECT_EQ(cmd.verticalAlign, TextVerticalAlign::Top);
}

TEST_F(PaintTest, CanvasesPaintBySortingOrderAndChildrenOverParents) {
    // This canvas gets its image before the other one does, yet that image must come last, so the
    // order comes from the sorting order and not from when images were made.
    SceneObject* top = MakeCanvas("top", 3);
    MakeImage(top, "top.a", {0, 0, 10, 10})->color = Color(0, 0, 0, 1);
    UiImage* parent = MakeImage(canvas, "parent", {0, 0, 10, 10});
    parent->color = Color(1, 0, 0, 1);
    SceneObject* child = CreateUiObject(engine, "child", &parent->object());
    child->AddBehaviour<UiImage>()->color = Color(0, 1, 0, 1);
    // Made after the child but painted after it too: a whole subtree is painted before the next
    // sibling. The four colours serve only to tell the commands apart.
    MakeImage(canvas, "sibling", {0, 0, 10, 10})->color = Color(0, 0, 1, 1);

    const std::vector<DrawCommand> commands = Painted();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(commands[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(commands[2].color, Color(0, 0, 1, 1));
    EXPECT_EQ(commands[3].color, Color(0, 0, 0, 1));
}

// A RectClip cuts the graphics below its object, not the one on the object itself, so the viewport
// has no clip and the inner image has only the viewport's.
TEST_F(PaintTest, ViewportClipsItsChildrenAndNestedClipsIntersect) {
    UiImage* viewport = MakeImage(canvas, "viewport", {100, 100, 300, 300});
    viewport->object().AddBehaviour<RectClip>();
    SceneObject* inner = CreateUiObject(engine, "inner", &viewport->object());
    auto* innerRect = inner->GetBehaviour<RectTransform>();
    // The inner box spans x 350 to 450 and y 100 to 200. Cut with the viewport's 100 to 400 on
    // both axes, that leaves x 350 to 400 and y 100 to 200, the 50 by 100 clip expected for the
    // deepest image.
    innerRect->AnchorAt({1, 1}, {100, 100}, {50, 0});  // hangs 50 px out to the right
    inner->AddBehaviour<UiImage>();
    inner->AddBehaviour<RectClip>();
    SceneObject* deepest = CreateUiObject(engine, "deepest", inner);
    deepest->AddBehaviour<UiImage>();

    const std::vector<DrawCommand> commands = Painted();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FALSE(commands[0].clip.has_value());  // the viewport's own background
    ExpectClip(commands[1], {100, 100, 300, 300}, "inner");
    ExpectClip(commands[2], {350, 100, 50, 100}, "deepest");
}

// A turned rectangle turns its icon with it, the same size, about the rectangle's pivot.
TEST_F(PaintTest, IconsTurnWithTheirRectangle) {
    SceneObject* node = CreateUiObject(engine, "icon", canvas);
    Place(*node->GetBehaviour<RectTransform>(), {100, 100, 100, 100});
    auto* icon = node->AddBehaviour<UiIcon>();
    icon->icon = IconNamed("coin");
    icon->outlineWidth = 0.0f;
    const std::vector<DrawCommand> upright = Painted();
    node->setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    const std::vector<DrawCommand> turned = Painted();
    ASSERT_EQ(turned.size(), upright.size());
    // Without this check two empty lists would match in size and the loop would compare nothing.
    ASSERT_FALSE(upright.empty());
    // Place() sets the pivot to the lower left corner, which for the box at 100, 100 of size 100
    // is y 200 on a screen with y down.
    const glm::vec2 pivot{100.0f, 200.0f};
    // The angle is negated because a positive turn is counterclockwise with y up, and y points
    // down here. A point 10 px right of the pivot moves to about (107.07, 192.93), so up the
    // screen.
    const float c = std::cos(glm::radians(-45.0f));
    const float s = std::sin(glm::radians(-45.0f));
    for (std::size_t i = 0; i < upright.size(); ++i) {
        ASSERT_EQ(turned[i].points.size(), upright[i].points.size());
        for (std::size_t j = 0; j < upright[i].points.size(); ++j) {
            const glm::vec2 d = upright[i].points[j] - pivot;
            const glm::vec2 expected = pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
            EXPECT_NEAR(turned[i].points[j].x, expected.x, 1e-2f) << i << " " << j;
            EXPECT_NEAR(turned[i].points[j].y, expected.y, 1e-2f) << i << " " << j;
        }
    }
}

}  // namespace
}  // namespace platform
