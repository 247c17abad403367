/*
 * Checks how anchors, pivots, offsets, scale and rotation turn into rectangles on a 540 by 960
 * screen. Tests set layout fields on a rect transform and read the result straight back, with no
 * frame stepped in between, so the geometry has to follow the current values. Layout has y up and
 * canvas units, while results have y down and pixels, and the canvas's scale factor links the two.
 * The other tests cover how that factor is chosen and how nested objects and canvases inherit it.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

// The tolerance absorbs float rounding from the chain of scales and offsets while staying far
// below a pixel.
void ExpectRect(const ScreenRect& actual, const ScreenRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsMapToScreenThroughTheScaler) {
    // A 1080x1920 layout on a 540x960 screen: half a pixel per canvas unit.
    SceneObject* canvas = MakeCanvas("canvas");
    canvas->AddBehaviour<CanvasScaler>()->referenceResolution = {1080, 1920};
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        ScreenRect expected;
    };
    // The anchors span a part of the parent, sizeDelta is added to that span, and the pivot is the
    // point of the rectangle that anchoredPosition moves. The margin case has 1080 - 40 = 1040
    // units, or 520 pixels. The raised bar is 100 pixels tall and 50 above the bottom, so its top
    // is at 960 - 50 - 100 = 810. In the last case the top left corner moves from (270, 480) by 5
    // right and 30 up, to (275, 450).
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {220, 455, 100, 50}},
        {"top right corner, inset",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -40},
         {100, 100},
         {480, 20, 50, 50}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {10, 10, 520, 940}},
        {"bottom bar raised", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 200}, {0, 810, 540, 100}},
        {"pivot off centre moves up",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {10, 60},
         {80, 40},
         {275, 450, 40, 20}},
    };
    for (const Case& c : cases) {
        SceneObject* o = CreateUiObject(engine, c.name, canvas);
        auto* rect = o->GetBehaviour<RectTransform>();
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.anchoredPosition;
        rect->sizeDelta = c.sizeDelta;
        ExpectRect(rect->screenRect(), c.expected, c.name);
    }
}

TEST_F(RectTransformTest, ScalerBlendsWidthAndHeightMatch) {
    struct Case {
        float match;
        float expected;
    };
    // A square 1080 screen: width ratio 1, height ratio 0.5625; blended in log space.
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 0.5625f}, {0.5f, 0.75f}};
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.referenceResolution = {1080, 1920};
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor({1080, 1080}), c.expected, 1e-5f) << c.match;
    }
}

TEST_F(RectTransformTest, ChildRectsFollowTheParentsScaleAndRotationAboutItsPivot) {
    SceneObject* canvas = MakeCanvas("canvas");
    SceneObject* parent = CreateUiObject(engine, "parent", canvas);
    auto* parentRect = parent->GetBehaviour<RectTransform>();
    parentRect->sizeDelta = {200, 100};  // centred on the screen at (270, 480)
    // Scaling about the centre makes the parent 400 pixels wide, from x 70 to 470.
    parent->setLocalScale({2, 2, 1});
    SceneObject* child = CreateUiObject(engine, "child", parent);
    auto* childRect = child->GetBehaviour<RectTransform>();
    childRect->AnchorAt({1.0f, 0.5f}, {20, 20});
    // Puts the child's centre right on its anchor, so the box centres below show where the
    // parent's edge went.
    childRect->pivot = {0.5f, 0.5f};

    UiBox box = childRect->frame().Box();
    EXPECT_NEAR(box.center.x, 470.0f, 1e-3f);  // the parent's right edge, doubled
    EXPECT_NEAR(box.center.y, 480.0f, 1e-3f);
    EXPECT_NEAR(box.size.x, 40.0f, 1e-3f);

    // A quarter turn counter-clockwise (y up) carries the right edge to the top.
    parent->setLocalEulerAngles({0, 0, 90});
    box = childRect->frame().Box();
    EXPECT_NEAR(box.center.x, 270.0f, 1e-3f);
    // The edge was 200 pixels right of the parent's centre and is now 200 above it: 480 - 200 =
    // 280.
    EXPECT_NEAR(box.center.y, 280.0f, 1e-3f);
    // The sign flips because angles on a screen with y down grow clockwise.
    EXPECT_NEAR(box.rotationDegrees, -90.0f, 1e-3f);
    EXPECT_TRUE(childRect->ContainsScreenPoint({270, 280}));
    // The child's old place must no longer count as inside once the parent has turned.
    EXPECT_FALSE(childRect->ContainsScreenPoint({470, 480}));
}

TEST_F(RectTransformTest, NestedCanvasLaysOutInsideItsParentAndSharesTheRootScale) {
    SceneObject* root = MakeCanvas("root");
    root->GetBehaviour<Canvas>()->manualScaleFactor = 2.0f;
    SceneObject* inner = CreateUiObject(engine, "inner", root);
    auto* innerCanvas = inner->AddBehaviour<Canvas>();
    inner->GetBehaviour<RectTransform>()->AnchorAt({0, 1}, {100, 50});  // top left corner
    EXPECT_FALSE(innerCanvas->isRootCanvas());
    // The factor was set on the root only; the nested canvas has to report it as its own, which
    // makes its 100 by 50 units 200 by 100 pixels.
    EXPECT_FLOAT_EQ(innerCanvas->scaleFactor(), 2.0f);
    ExpectRect(innerCanvas->frame().Bounds(), {0, 0, 200, 100}, "inner canvas");
    // The root fills the screen whatever its scale factor is.
    ExpectRect(root->GetBehaviour<RectTransform>()->screenRect(), {0, 0, 540, 960}, "root");
}

}  // namespace
}  // namespace platform
