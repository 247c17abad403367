#include "platform/render/render_once_camera.h"

#include <gtest/gtest.h>

#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

// A scene with a main camera and, on layer 8 where only the snapshot camera looks, a red
// square: the picture shows it, the screen does not.
class RenderOnceCameraTest : public RenderFixture {
  protected:
    void SetUp() override {
        AddOrthographicCamera()->cullingMask = ~(1u << 8);
        SceneObject* o = engine_->CreateObject("Snapshot");
        o->setPosition({0, 0, -10});
        snapshotCamera_ = o->AddBehaviour<Camera>();
        snapshotCamera_->orthographicSize = 1.0f;
        snapshotCamera_->cullingMask = 1u << 8;
        snapshotCamera_->backgroundColor = Color::Hex(0x00FF00);
        snapshotCamera_->setEnabled(false);
        once_ = o->AddBehaviour<RenderOnceCamera>();
        once_->imageSize = {100, 100};
        SpriteRenderer* subject = AddSprite({0, 0, 0}, {1, 1}, Color::Hex(0xFF0000));
        subject->object().setLayer(8);
    }
    // An interface panel showing the picture at the top left of the screen.
    void ShowPicture() {
        render_->AddOverlayPainter(0, [this](DrawList& d) {
            d.AddImage(once_->imageId(), {0, 0, 200, 200});
        });
    }

    Camera* snapshotCamera_ = nullptr;
    RenderOnceCamera* once_ = nullptr;
};

TEST_F(RenderOnceCameraTest, EnablingTheCameraTakesOnePictureAndDisablesItAgain) {
    Step();
    EXPECT_EQ(once_->captureCount(), 0);
    EXPECT_NE(once_->imageId(), 0);
    snapshotCamera_->setEnabled(true);
    Step();
    EXPECT_EQ(once_->captureCount(), 1);
    EXPECT_FALSE(snapshotCamera_->enabled());
    Step(5);
    EXPECT_EQ(once_->captureCount(), 1);
    once_->Capture();
    Step();
    EXPECT_EQ(once_->captureCount(), 2);
}

TEST_F(RenderOnceCameraTest, ThePictureShowsWhatTheCameraSawThen) {
    Display& display = headless();
    ShowPicture();
    once_->Capture();
    Step();
    // The picture is 2 x 2 world units shown 200 pixels wide: the unit square fills its middle.
    EXPECT_TRUE(ColorNear(display.PixelAt(100, 100), Color::Hex(0xFF0000)));
    EXPECT_TRUE(ColorNear(display.PixelAt(10, 10), Color::Hex(0x00FF00)));
    // Nothing of layer 8 on the screen itself.
    EXPECT_TRUE(ColorNear(display.PixelAt(270, 480), Color::Hex(0x2E3A4F)));
    // The picture keeps that moment: moving the square later changes nothing.
    for (SceneObject* o : engine_->FindAllNamed("Sprite")) {
        o->setPosition({5, 5, 0});
    }
    Step(3);
    EXPECT_TRUE(ColorNear(display.PixelAt(100, 100), Color::Hex(0xFF0000)));
}

// Headless frames are rasterised when read: one that showed a picture since removed still
// shows it, as it did when it was recorded.
TEST_F(RenderOnceCameraTest, APictureRemovedAfterItsFrameStillShowsInThatFrame) {
    Display& display = headless();
    ShowPicture();
    once_->Capture();
    Step();
    render_->RemoveImage(once_->imageId());
    EXPECT_TRUE(ColorNear(display.PixelAt(100, 100), Color::Hex(0xFF0000)));
    Step();
    EXPECT_TRUE(ColorNear(display.PixelAt(100, 100), Color::Hex(0x2E3A4F)));  // gone now
}

TEST_F(RenderOnceCameraTest, WithoutADisplayThePictureIsKeptButNotRasterised) {
    once_->Capture();
    Step();
    const ImageStore::Image* image = render_->images().Find(once_->imageId());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size, glm::ivec2(100, 100));
    EXPECT_GT(image->drawing.commands().size(), 1u);
    EXPECT_EQ(image->pixels, nullptr);
}

}  // namespace
}  // namespace platform
