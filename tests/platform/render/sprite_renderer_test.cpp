/*
 * Checks that sprites become the right draw commands: rotated rectangles under an orthographic
 * camera, projected polygons under a tilted perspective one, and nothing when out of view.
 * Geometry is verified by projecting the sprite's local corners through its object and the camera,
 * then comparing them with the corners the command describes. The gradient test follows which
 * colour ends up on top on screen.
 */
#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class SpriteRendererTest : public RenderFixture {
  protected:
    // Corners of a Rect command on screen, in the order of its local (-,-), (+,-), (+,+), (-,+).
    static std::vector<glm::vec2> Corners(const DrawCommand& c) {
        // The command stores an angle, so its local axes are rebuilt as unit vectors and scaled by
        // half the size. At 90 degrees ex is about (0, 1) and ey about (-1, 0), which swaps the
        // sides' directions on screen.
        const float a = c.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const glm::vec2 ex{std::cos(a), std::sin(a)};
        const glm::vec2 ey{-std::sin(a), std::cos(a)};
        const glm::vec2 h = c.size * 0.5f;
        return {c.center - ex * h.x - ey * h.y, c.center + ex * h.x - ey * h.y,
                c.center + ex * h.x + ey * h.y, c.center - ex * h.x + ey * h.y};
    }
};

TEST_F(SpriteRendererTest, ARectangleFollowsItsObjectsTransform) {
    Camera* camera = AddOrthographicCamera();
    SpriteRenderer* sprite = AddSprite({1.0f, 2.0f, 0.0f}, {2.0f, 1.0f}, Color::White());
    sprite->cornerRadius = 0.2f;
    sprite->object().setEulerAngles({0.0f, 0.0f, 30.0f});
    sprite->object().setLocalScale({1.5f, 1.0f, 1.0f});
    Step();
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].kind, DrawKind::Rect);
    // The radius becomes 10 pixels: it follows the camera's 50 pixels per unit but not the
    // object's 1.5 stretch along x.
    EXPECT_NEAR(commands[0].cornerRadius, 0.2f * 50.0f, 1e-3f);
    // Whatever the corner order, each projected local corner is one of the command's corners.
    const SceneObject& o = sprite->object();
    // Half of the 2 x 1 size, before scale and rotation, which TransformPoint applies.
    for (glm::vec2 local :
         {glm::vec2(-1, -0.5f), glm::vec2(1, -0.5f), glm::vec2(1, 0.5f), glm::vec2(-1, 0.5f)}) {
        const glm::vec2 expected =
            glm::vec2(camera->WorldToScreenPoint(o.TransformPoint({local, 0})));
        float nearest = 1e9f;
        // Takes the closest corner instead of matching by index, because projection may turn or
        // mirror the order without changing the rectangle.
        for (glm::vec2 corner : Corners(commands[0])) {
            nearest = std::min(nearest, glm::distance(corner, expected));
        }
        EXPECT_LT(nearest, 0.01f);
    }
}

TEST_F(SpriteRendererTest, AGradientRunsFromTheSpritesTopToItsBaseThroughFlipsAndTurns) {
    AddOrthographicCamera();
    struct Case {
        glm::vec3 euler;
        bool flipY;
        bool topStaysOnTop;
    };
    // A half turn or a flip each puts the top colour at the bottom; in the last case the two
    // cancel out.
    for (const Case& c : {Case{{0, 0, 0}, false, true}, Case{{0, 0, 180}, false, false},
                          Case{{0, 0, 0}, true, false}, Case{{0, 0, 180}, true, true}}) {
        SpriteRenderer* sprite = AddSprite({0, 0, 0}, {2, 2}, Color::Hex(0xFF0000));
        sprite->bottomColor = Color::Hex(0x0000FF);
        sprite->flipY = c.flipY;
        sprite->object().setEulerAngles(c.euler);
        Step();
        const auto commands = WorldCommands();
        ASSERT_EQ(commands.size(), 1u);
        // On screen the command's top colour sits at its own top, which its rotation turns.
        const DrawCommand& cmd = commands[0];
        // The remainder brings the angle into -180 to 180, so 360 or -350 counts as upright while
        // a half turn of either sign does not.
        const bool upright = std::abs(std::remainder(cmd.rotationDegrees, 360.0f)) < 90.0f;
        const Color onScreenTop = upright ? cmd.color : *cmd.bottomColor;
        EXPECT_EQ(onScreenTop == Color::Hex(0xFF0000), c.topStaysOnTop)
            << "roll " << c.euler.z << " flipY " << c.flipY;
        // Removes the sprite and runs a frame, so that the next case again finds exactly one
        // command.
        engine_->Destroy(&sprite->object());
        Step();
    }
}

TEST_F(SpriteRendererTest, PerspectiveSpritesAreProjectedPolygons) {
    Camera* camera = AddPerspectiveCamera(60.0f, {0, 3, -10}, {15, 0, 0});
    SpriteRenderer* sprite = AddSprite({0, 0, 0}, {2, 2}, Color::White());
    sprite->object().setEulerAngles({90, 0, 0});  // lying on the ground
    Step();
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].kind, DrawKind::Polygon);
    ASSERT_EQ(commands[0].points.size(), 4u);
    const SceneObject& o = sprite->object();
    // Half of the 2 x 2 size. Unlike the rectangle test, points are compared by index, so the
    // polygon must keep this corner order.
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec3 world = o.TransformPoint({corners[i], 0.0f});
        const glm::vec2 expected = glm::vec2(camera->WorldToScreenPoint(world));
        EXPECT_LT(glm::distance(commands[0].points[i], expected), 0.01f) << i;
    }
}

TEST_F(SpriteRendererTest, SpritesOffTheScreenOrBehindTheCameraRecordNothing) {
    AddOrthographicCamera();
    AddSprite({20, 0, 0}, {1, 1}, Color::White());
    AddSprite({0, -30, 0}, {1, 1}, Color::White());
    // The screen reaches 270 / 50 = 5.4 units to each side and this sprite spans 5.3 to 6.3,
    // leaving a strip 0.1 units wide, about 5 pixels, in view.
    AddSprite({5.8f, 0, 0}, {1, 1}, Color::White());  // straddles the right edge: drawn
    Step();
    EXPECT_EQ(WorldCommands().size(), 1u);

    // The greater depth makes this camera take over from the orthographic one, which from z = -10
    // would still see the ellipse at z = -2. The earlier sprites, at z = 0, lie in this camera's
    // own plane and must record nothing either.
    AddPerspectiveCamera(60.0f, {0, 0, 0}, {0, 0, 0})->depth = 5.0f;
    SpriteRenderer* behind = AddSprite({0, 0, -2}, {1, 1}, Color::White());
    behind->shape = SpriteShape::Ellipse;
    Step();
    EXPECT_TRUE(WorldCommands().empty());
}

}  // namespace
}  // namespace platform
