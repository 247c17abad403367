/*
 * Checks icons in two ways: by the pixels they light and by the draw commands they record. The
 * first test runs once per icon, paints it white on black through an overlay painter and counts
 * lit pixels inside and outside its box at two angles. The second gives a sprite an icon shape and
 * checks that its pieces stay within the sprite's bounds.
 */
#include "platform/render/icon_painter.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class IconTest : public RenderFixture, public ::testing::WithParamInterface<int> {};

// Every icon draws something inside its box and nothing outside it, at any turn: a broken
// outline or a wrong triangulation would spill or leave the box empty.
TEST_P(IconTest, DrawsInsideItsBoxOnly) {
    const Icon icon = static_cast<Icon>(GetParam());
    Display& display = headless();
    float turn = 0.0f;
    // The painter is registered once and holds turn by reference, so each Step draws with the
    // angle the loop has just set.
    render_->AddOverlayPainter(0, [&](DrawList& d) {
        d.FillRect({0, 0, 540, 960}, Color::Black());
        AddIcon(d, icon, {270, 480}, 120.0f, Color::White(), turn);
    });
    for (float degrees : {0.0f, 90.0f}) {
        turn = degrees;
        Step();
        int inside = 0;
        int outside = 0;
        for (int y = 380; y < 580; ++y) {
            for (int x = 170; x < 370; ++x) {
                const bool lit = display.PixelAt(x, y).r > 0.02f;
                // A 120 pixel box centred on (270, 480) spans 210 to 330 and 420 to 540; one pixel
                // more on each side allows for smoothed edges. The scan reaches 40 pixels past the
                // box to catch spills.
                const bool inBox = x >= 209 && x <= 331 && y >= 419 && y <= 541;
                (inBox ? inside : outside) += lit;
            }
        }
        EXPECT_GT(inside, 600) << IconName(icon) << " turned " << degrees;
        EXPECT_EQ(outside, 0) << IconName(icon) << " turned " << degrees;
    }
}

INSTANTIATE_TEST_SUITE_P(All, IconTest, ::testing::Range(0, kIconCount), [](const auto& info) {
    return std::string(IconName(static_cast<Icon>(info.param)));
});

TEST(IconShapesTest, IconSpritesRecordTheirPiecesInTheSpritesBox) {
    Engine engine;
    engine.System<RenderSystem>();
    SceneObject* cameraObject = engine.CreateObject("Camera");
    cameraObject->setPosition({0, 0, -10});
    cameraObject->AddBehaviour<Camera>()->orthographicSize = 9.6f;
    SceneObject* o = engine.CreateObject("Gear");
    auto* sprite = o->AddBehaviour<SpriteRenderer>();
    sprite->shape = SpriteShape::Icon;
    sprite->icon = Icon::Gear;
    sprite->size = {2, 2};  // 100 pixels
    engine.StepFrames(1);
    const auto& commands = engine.FindSystem<RenderSystem>()->frame().commands();
    // Command 0 is the camera's background, followed by one command per icon part, so the loop
    // starts at 1.
    ASSERT_EQ(commands.size(), 1 + IconParts(Icon::Gear).size());
    for (size_t i = 1; i < commands.size(); ++i) {
        for (glm::vec2 p : commands[i].points) {
            EXPECT_LE(std::abs(p.x - 270.0f), 50.0f);
            EXPECT_LE(std::abs(p.y - 480.0f), 50.0f);
        }
    }
}

}  // namespace
}  // namespace platform
