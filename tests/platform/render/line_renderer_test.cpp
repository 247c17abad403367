/*
 * Follows a line from its points in the scene to the draw command recorded for it, and for
 * gradients on to the pixels. Each test adds a camera and a line, steps one frame and inspects the
 * recorded polyline. The camera maps one unit to 50 pixels with the origin at (270, 480), which
 * the expected numbers rely on.
 */
#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class LineRendererTest : public RenderFixture {
  protected:
    LineRenderer* AddLine(std::vector<glm::vec3> points) {
        auto* line = engine_->CreateObject("Line")->AddBehaviour<LineRenderer>();
        line->points = std::move(points);
        return line;
    }
};

TEST_F(LineRendererTest, WorldPointsBecomeAPolylineOfProjectedWidth) {
    Camera* camera = AddOrthographicCamera();
    LineRenderer* line = AddLine({{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}});
    line->width = 0.2f;
    Step();
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Polyline);
    EXPECT_FLOAT_EQ(commands[0].lineWidth, 10.0f);  // 50 pixels per unit
    ASSERT_EQ(commands[0].points.size(), 3u);
    EXPECT_EQ(commands[0].points[1], glm::vec2(camera->WorldToScreenPoint({0, 1, 0})));
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheirObject) {
    AddOrthographicCamera();
    LineRenderer* line = AddLine({{0, 0, 0}, {1, 0, 0}});
    line->useWorldSpace = false;
    line->object().setPosition({2, 0, 0});
    Step();
    ASSERT_EQ(WorldCommands().size(), 1u);
    // The local origin follows the object to x = 2, so it lands at 270 + 2 * 50 = 370.
    EXPECT_EQ(WorldCommands()[0].points[0], glm::vec2(370, 480));
}

TEST_F(LineRendererTest, AGradientRunsByLengthFromStartToEnd) {
    AddOrthographicCamera();
    Display& display = headless();
    // The middle point is off centre on purpose: it lies 2 of 8 units along, so its colour is a
    // quarter of the way. Blending by point index would give a half.
    LineRenderer* line = AddLine({{-4, 0, 0}, {-2, 0, 0}, {4, 0, 0}});
    line->width = 0.3f;
    line->color = Color::Hex(0xFF0000);
    line->endColor = Color::Hex(0x0000FF);
    Step();
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 1u);
    const auto& colours = commands[0].pointColors;
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[0], Color::Hex(0xFF0000));
    EXPECT_TRUE(
        ColorNear(colours[1], Color::Lerp(Color::Hex(0xFF0000), Color::Hex(0x0000FF), 0.25f)));
    EXPECT_EQ(colours[2], Color::Hex(0x0000FF));
    // The line covers x = 70 to 470, so both probes sit about 5 pixels inside its ends.
    EXPECT_GT(display.PixelAt(75, 480).r, 0.9f);   // near the start
    EXPECT_GT(display.PixelAt(465, 480).b, 0.9f);  // near the end
}

}  // namespace
}  // namespace platform
