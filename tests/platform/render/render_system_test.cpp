/*
 * Checks what RenderSystem puts into a frame's command list and in which order: the main camera's
 * background, then what the cameras see, then the overlay painters, then renderers flagged to be
 * drawn over the interface. The tests build a small scene, step the engine to record a frame and
 * read the commands back, without needing a display. Expected positions rest on the 540 x 960
 * screen and, for orthographic cameras, on 50 pixels per unit.
 */
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class RenderSystemTest : public RenderFixture {};

TEST_F(RenderSystemTest, TheFrameStartsWithTheMainCameraBackground) {
    Camera* camera = AddOrthographicCamera();
    camera->backgroundColor = Color::Hex(0x123456);
    Step();
    ASSERT_FALSE(render_->frame().commands().empty());
    const DrawCommand& first = render_->frame().commands().front();
    EXPECT_EQ(first.kind, DrawKind::Rect);
    EXPECT_EQ(first.color, Color::Hex(0x123456));
    // Commands hold a rectangle's centre and full size, so one covering the screen is centred at
    // half of 540 x 960.
    EXPECT_EQ(first.center, glm::vec2(270, 480));
    EXPECT_EQ(first.size, glm::vec2(540, 960));
}

TEST_F(RenderSystemTest, OverlayPaintersRunAfterTheWorldByOrder) {
    AddOrthographicCamera();
    AddSprite({0, 0, 0}, {1, 1}, Color::Hex(0x00FF00));
    std::vector<std::string> ran;
    auto mark = [&](std::string name, float red) {
        // The painter is called long after mark has returned, so name and red are captured by
        // value; only ran, which lives as long as the test, is held by reference.
        return [&ran, name, red](DrawList& d) {
            ran.push_back(name);
            d.FillRect({0, 0, 1, 1}, Color(red, 0, 0));
        };
    };
    render_->AddOverlayPainter(5, mark("late", 0.5f));
    render_->AddOverlayPainter(-1, mark("early", 0.2f));
    // Shares order 5 with "late", so it shows that painters of equal order run in the order they
    // were added.
    render_->AddOverlayPainter(5, mark("late, added later", 0.7f));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late", "late, added later"}));
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].color, Color::Hex(0x00FF00));  // the sprite comes first
}

TEST_F(RenderSystemTest, RemovingAPainterStopsIt_EvenFromInsideAPainter) {
    int a = 0;
    int b = 0;
    // Declared before painter A, which captures it by reference; it is filled in below, before the
    // first frame runs A.
    RenderSystem::OverlayToken tokenB;
    const auto tokenA = render_->AddOverlayPainter(0, [&](DrawList&) {
        ++a;
        if (a == 2) {
            render_->RemoveOverlayPainter(tokenB);  // B, later in this same pass, no longer runs
        }
    });
    tokenB = render_->AddOverlayPainter(1, [&](DrawList&) { ++b; });
    Step(4);
    EXPECT_EQ(a, 4);
    // B ran in the first frame only: in the second, A removed it before its turn came.
    EXPECT_EQ(b, 1);
    render_->RemoveOverlayPainter(tokenA);
    Step();
    EXPECT_EQ(a, 4);
}

TEST_F(RenderSystemTest, ARendererDrawnOverTheInterfaceComesAfterThePainters) {
    AddOrthographicCamera();
    // Added before the other sprite, so its last place in the frame comes from the flag and not
    // from the order of creation.
    SpriteRenderer* pointer = AddSprite({0, 0, 0}, {1, 1}, Color::Hex(0x0000FF));
    pointer->drawnOverInterface = true;
    AddSprite({0, 0, 0}, {1, 1}, Color::Hex(0x00FF00));
    render_->AddOverlayPainter(0, [](DrawList& d) {
        d.FillRect({0, 0, 1, 1}, Color::Hex(0xFF0000));
    });
    Step();
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].color, Color::Hex(0x00FF00));
    EXPECT_EQ(commands[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(commands[2].color, Color::Hex(0x0000FF));
    DrawList picture;
    // Records the same camera's view into a separate list, without the overlay painters' pass.
    render_->RecordCameraView(*Camera::main(), {540, 960}, picture);
    for (const DrawCommand& c : picture.commands()) {
        EXPECT_NE(c.color, Color::Hex(0x0000FF)) << "pictures leave it out";
    }
}

TEST_F(RenderSystemTest, DisabledInactiveAndDestroyedRenderersAreNotDrawn) {
    AddOrthographicCamera();
    SpriteRenderer* disabled = AddSprite({0, 0, 0}, {1, 1}, Color::White());
    SpriteRenderer* inactive = AddSprite({1, 0, 0}, {1, 1}, Color::White());
    SpriteRenderer* destroyed = AddSprite({2, 0, 0}, {1, 1}, Color::White());
    // The only sprite left to draw in the first frame. All four lie within the 5.4 units visible
    // either side of the centre, so none is missing for being off screen.
    AddSprite({3, 0, 0}, {1, 1}, Color::White());
    disabled->setEnabled(false);
    inactive->object().SetActive(false);
    engine_->Destroy(&destroyed->object());
    Step();
    EXPECT_EQ(WorldCommands().size(), 1u);
    disabled->setEnabled(true);
    Step();
    EXPECT_EQ(WorldCommands().size(), 2u);
}

TEST_F(RenderSystemTest, EachRendererIsDrawnByTheDeepestCameraThatSeesIt) {
    Camera* world = AddOrthographicCamera("World");
    // The two masks do not overlap: layer 5 belongs to the effects camera alone and all other
    // layers to this one.
    world->cullingMask = ~(1u << 5);
    Camera* effects = AddOrthographicCamera("Effects");
    effects->depth = 1.0f;
    effects->cullingMask = 1u << 5;
    effects->object().setPosition({2.0f, 0.0f, -10.0f});  // sees everything 100 px to the left
    SpriteRenderer* plain = AddSprite({0, 0, 0}, {1, 1}, Color::White());
    SpriteRenderer* effect = AddSprite({0, 0, 0}, {1, 1}, Color::White());
    effect->object().setLayer(5);
    Step();
    EXPECT_EQ(render_->CameraSeeing(plain->object()), world);
    EXPECT_EQ(render_->CameraSeeing(effect->object()), effects);
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].center, glm::vec2(270, 480));
    // Both sprites stand at the origin, so the shift comes from the camera: 2 units right of
    // centre at 50 pixels each gives 270 - 100 = 170.
    EXPECT_EQ(commands[1].center, glm::vec2(170, 480));
    EXPECT_EQ(render_->ScreenPointOf(effect->object()), glm::vec2(170, 480));
    // Now no camera sees layer 5, as the world camera leaves it out too. The answer changes
    // without another frame, so the mask is read at the time of the call.
    effects->cullingMask = 0;
    EXPECT_EQ(render_->ScreenPointOf(effect->object()), std::nullopt);
}

TEST_F(RenderSystemTest, NothingBehindAPerspectiveCameraHasAScreenPoint) {
    AddPerspectiveCamera(60.0f, {0, 0, 0}, {0, 0, 0});
    SceneObject* behind = engine_->CreateObject("Behind");
    // The point lies on the camera's axis, so a plain perspective divide would put it at the
    // screen centre even from behind; it has to be ruled out by its depth.
    behind->setPosition({0, 0, -3});
    EXPECT_EQ(render_->ScreenPointOf(*behind), std::nullopt);
    behind->setPosition({0, 0, 3});
    EXPECT_EQ(render_->ScreenPointOf(*behind), glm::vec2(270, 480));
}

}  // namespace
}  // namespace platform
