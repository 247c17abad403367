/*
 * Checks how cameras, backgrounds, canvases and sprites adapt to the shape of the screen. The rule
 * tests feed aspect ratios, width divided by height, straight into the pure functions. The fixture
 * tests set a device size, run one frame and read what the behaviours wrote to the scene. The last
 * test covers how the screen follows a window. Device size is global, so it has to be restored
 * after use.
 */
#include "view/screen_fitting.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/device.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_scaler.h"
#include "tests/support/engine_fixture.h"

namespace {

// Expected results for one screen size. The camera size is half the visible height, and a canvas
// match of 0 follows the width, 1 the height.
struct AspectCase {
    int width;
    int height;
    float backgroundScale;
    float cameraSize;
    float canvasMatch;
};

// The reference screen, the tall phones (20:9) and the 3:4 tablet.
constexpr AspectCase kAspects[] = {
    {540, 960, 1.0f, 10.3f, 0.0f},
    {720, 1600, 1.0f, 10.3f * 0.5625f / 0.45f, 0.0f},
    {1080, 2400, 1.0f, 10.3f * 0.5625f / 0.45f, 0.0f},
    {1536, 2048, 0.75f / 0.5625f + 0.05f, 7.725f, 1.0f},
    {960, 540, 16.0f / 9.0f / 0.5625f + 0.05f, 10.3f * 0.5625f * 9.0f / 16.0f, 1.0f},
};

TEST(ScreenFitRules, FollowTheAspectTable) {
    for (const AspectCase& c : kAspects) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The casts matter, since 540 / 960 in integers would be 0.
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_NEAR(BackgroundScaleFor(aspect, kReferenceAspect), c.backgroundScale, 1e-4f);
        // Size times aspect stays at 10.3 * 0.5625, so the visible width is constant: 0.75 gives
        // 7.725 and 0.45 gives 12.875.
        EXPECT_NEAR(CameraSizeFor(aspect, 10.3f, kReferenceAspect), c.cameraSize, 1e-4f);
        EXPECT_EQ(CanvasMatchFor(aspect), c.canvasMatch);
    }
}

TEST(ScreenFitRules, PerspectiveViewKeepsTheReferenceWidthOnTallScreens) {
    EXPECT_FLOAT_EQ(FieldOfViewFor(0.5625f, 50.0f, kReferenceAspect), 50.0f);
    EXPECT_FLOAT_EQ(FieldOfViewFor(0.75f, 50.0f, kReferenceAspect), 50.0f);
    const float tall = FieldOfViewFor(0.45f, 50.0f, kReferenceAspect);
    // Half the visible width at unit distance is the tangent of half the vertical angle times the
    // aspect. Keeping it equal widens 50 degrees to about 60.5 at 0.45.
    const float halfWidthTan = std::tan(glm::radians(tall * 0.5f)) * 0.45f;
    EXPECT_NEAR(halfWidthTan, std::tan(glm::radians(25.0f)) * 0.5625f, 1e-5f);
}

TEST(ScreenFitRules, TabletBackgroundScaleIsAboutOnePointThreeEightThree) {
    EXPECT_NEAR(BackgroundScaleFor(0.75f, kReferenceAspect), 1.383f, 1e-3f);
}

// The boundary belongs to the narrow side: at exactly the reference aspect the extra 0.05 of
// background scale is not added and the canvas still matches width.
TEST(ScreenFitRules, ExactReferenceAspectMatchesWidthAndKeepsScale) {
    EXPECT_EQ(CanvasMatchFor(0.5625f), 0.0f);
    EXPECT_EQ(BackgroundScaleFor(0.5625f, 0.5625f), 1.0f);
}

class ScreenFittingTest : public platform::testing::EngineTest {
  protected:
    ScreenFittingTest() {
        camera = Make("Camera")->AddBehaviour<platform::Camera>();
        camera->orthographicSize = 10.3f;
    }
    // Drops the size set by the test so that later tests start from the default device.
    ~ScreenFittingTest() override { platform::ResetDevice(); }
    static void SetScreen(int w, int h) {
        platform::Device().screenWidth = w;
        platform::Device().screenHeight = h;
    }
    platform::Camera* camera = nullptr;
};

TEST_F(ScreenFittingTest, CameraAndBackgroundFitTheTabletAndFollowAResize) {
    SetScreen(1536, 2048);
    Make("Fit")->AddBehaviour<CameraFitWidth>();
    auto* background = Make("Background")->AddBehaviour<BackgroundFitAll>();
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 7.725f, 1e-4f);
    EXPECT_NEAR(background->object().localScale().x, 1.38333f, 1e-4f);

    SetScreen(540, 960);
    Frames(1);
    // The size must be worked out from the original 10.3. Starting from the current 7.725 would
    // leave the camera there when the reference screen returns.
    EXPECT_NEAR(camera->orthographicSize, 10.3f, 1e-4f);
    EXPECT_EQ(background->object().localScale(), glm::vec3(1.0f));
}

TEST_F(ScreenFittingTest, CanvasScalerMatchesHeightOnWideScreens) {
    SetScreen(1536, 2048);
    platform::SceneObject* canvas = Make("Canvas");
    auto* scaler = canvas->AddBehaviour<platform::CanvasScaler>();
    canvas->AddBehaviour<BBCanvasScaler>();
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
    SetScreen(720, 1600);
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
}

TEST_F(ScreenFittingTest, SpriteCoversExactlyTheVisibleArea) {
    SetScreen(720, 1600);
    platform::SceneObject* backdrop = Make("Backdrop");
    // The starting scale is deliberately not 1, to show that x and y are replaced and not
    // multiplied, while z is kept.
    backdrop->setLocalScale({3.0f, 3.0f, 2.0f});
    auto* sprite = backdrop->AddBehaviour<platform::SpriteRenderer>();
    sprite->size = {2.0f, 4.0f};
    backdrop->AddBehaviour<ScreenSize>();
    Frames(1);
    const float visibleHeight = 2.0f * 10.3f;
    // The view is 20.6 high and 9.27 wide, so a 2 by 4 sprite needs scales of 4.635 and 5.15.
    const float visibleWidth = visibleHeight * 720.0f / 1600.0f;
    EXPECT_NEAR(backdrop->localScale().x * 2.0f, visibleWidth, 1e-4f);
    EXPECT_NEAR(backdrop->localScale().y * 4.0f, visibleHeight, 1e-4f);
    EXPECT_EQ(backdrop->localScale().z, 2.0f);
}

TEST_F(ScreenFittingTest, ScreenSizeWithoutSpriteLeavesTheObjectAlone) {
    platform::SceneObject* plain = Make("Plain");
    plain->setLocalScale({2.0f, 3.0f, 4.0f});
    plain->AddBehaviour<ScreenSize>();
    Frames(1);
    EXPECT_EQ(plain->localScale(), glm::vec3(2.0f, 3.0f, 4.0f));
}

struct WindowCase {
    int windowWidth;
    int windowHeight;
    int screenWidth;
    platform::ScreenOrientation orientation;
};

// The height stays 960 and the width is rounded from the window's shape: 450 by 1000 gives 432,
// and 1600 by 900 gives 1706.67, so 1707.
TEST(ScreenFollowsWindow, KeepsTheHeightAndTakesTheWindowsShape) {
    const WindowCase cases[] = {
        {540, 960, 540, platform::ScreenOrientation::Portrait},
        {450, 1000, 432, platform::ScreenOrientation::Portrait},
        {768, 1024, 720, platform::ScreenOrientation::Portrait},
        {1600, 900, 1707, platform::ScreenOrientation::Landscape},
        {0, 900, 540, platform::ScreenOrientation::Portrait},  // a minimised window changes nothing
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        // Each case starts from the default device, otherwise the zero-width case would keep the
        // landscape size before it and not 540.
        platform::ResetDevice();
        platform::Screen::FollowWindow(c.windowWidth, c.windowHeight);
        EXPECT_EQ(platform::Screen::width(), c.screenWidth);
        EXPECT_EQ(platform::Screen::height(), 960);
        EXPECT_EQ(platform::Screen::orientation(), c.orientation);
    }
    platform::ResetDevice();
}

}  // namespace
