/*
 * Paints draw commands into an offscreen surface and compares single pixels with colours worked
 * out by hand. A table pairs each paint function with its probes, and one parameterised test runs
 * every entry over the same background. Expected blends are taken at pixel centres, which is where
 * the halves in the fractions come from. Two further tests cover edge smoothing and the search for
 * the last command that hides everything below it.
 */
#include "platform/render/rasterizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

constexpr Color kBackground = Color::Hex(0x203040);
constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Color kHalfRed = Color(1.0f, 0.0f, 0.0f, 0.5f);

// Blends top over an opaque colour, so the result is opaque too. Half red over the background
// gives a red of 0.5 + 0.5 * 0.125, about 0.56.
Color Over(const Color& top, const Color& below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1.0f};
}

struct Probe {
    int x;
    int y;
    Color expected;
};

struct PaintCase {
    const char* name;
    std::function<void(DrawList&)> paint;
    std::vector<Probe> probes;
};

// Found by GoogleTest when it prints a parameter, so a failure names the case instead of dumping
// the bytes of the struct.
void PrintTo(const PaintCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case paints over a full-screen background and reads pixels of the offscreen surface.
const std::vector<PaintCase>& Cases() {
    static const std::vector<PaintCase> cases = {
        {"half_width_fill_leaves_the_right_half",
         [](DrawList& d) {
             // Column 269 is the last one covered and 270 the first left alone: a rectangle's
             // right and bottom edges are exclusive.
             d.FillRect({0, 0, 270, 960}, kRed);
         },
         {{0, 0, kRed}, {269, 500, kRed}, {270, 500, kBackground}, {539, 959, kBackground}}},
        {"clip_keeps_paint_inside_its_rectangle",
         [](DrawList& d) {
             d.PushClip({100, 200, 50, 40});
             d.FillRect({0, 0, 540, 960}, kRed);
             d.PopClip();
         },
         {{100, 200, kRed},
          {149, 239, kRed},
          {99, 220, kBackground},
          {150, 220, kBackground},
          {120, 240, kBackground}}},
        {"nested_clips_intersect",
         [](DrawList& d) {
             d.PushClip({100, 100, 100, 100});
             d.PushClip({150, 150, 100, 100});
             d.FillRect({0, 0, 540, 960}, kRed);
             d.PopClip();
             // Drawn with only the outer clip left in force. Having zero opacity, it must change
             // nothing, so (140, 160), inside the outer clip but outside the inner one, still
             // shows the background.
             d.FillRect({0, 0, 540, 960}, kBlue.WithAlpha(0.0f));
             d.PopClip();
         },
         {{160, 160, kRed}, {199, 199, kRed}, {140, 160, kBackground}, {210, 160, kBackground}}},
        {"rounded_corner_stays_open",
         [](DrawList& d) {
             // The corner's arc is centred on (130, 130) with radius 30. Pixel (101, 101) is about
             // 40 away and stays open, while (115, 115) is about 20 away and is filled.
             d.FillRect({100, 100, 200, 100}, kRed, 30.0f);
         },
         {{101, 101, kBackground},
          {200, 150, kRed},
          {100, 150, kRed},
          {299, 150, kRed},
          {115, 115, kRed}}},
        {"gradient_runs_from_top_to_bottom",
         [](DrawList& d) {
             // Row 100 has its centre half a pixel into the 256 rows, giving 0.5 / 256; row 355 is
             // the last, at 255.5 / 256.
             d.FillRect({0, 100, 540, 256}, kRed).bottomColor = kBlue;
         },
         {{10, 100, Color::Lerp(kRed, kBlue, 0.5f / 256)},
          {10, 355, Color::Lerp(kRed, kBlue, 255.5f / 256)},
          {300, 228, Color::Lerp(kRed, kBlue, 128.5f / 256)}}},
        {"outline_lies_inside_the_edge",
         [](DrawList& d) {
             // The outline takes its 6 pixels from the inside: columns 100 to 105 are blue, 106 is
             // fill and 99 is untouched.
             DrawCommand& c = d.FillRect({100, 100, 100, 100}, kRed);
             c.outlineWidth = 6.0f;
             c.outlineColor = kBlue;
         },
         {{100, 150, kBlue},
          {105, 150, kBlue},
          {106, 150, kRed},
          {99, 150, kBackground},
          {150, 150, kRed}}},
        {"outline_alone_leaves_the_middle_open",
         [](DrawList& d) {
             DrawCommand& c = d.FillRect({100, 100, 100, 100}, kRed);
             c.filled = false;
             c.outlineWidth = 4.0f;
             c.outlineColor = kBlue;
         },
         {{101, 150, kBlue}, {150, 150, kBackground}, {198, 150, kBlue}}},
        {"translucent_fill_blends_once_across_shared_edges",
         [](DrawList& d) {
             // A pixel painted by both triangles would be blended twice and reach a red of about
             // 0.78 instead of 0.56.
             d.FillRect({100, 100, 101, 77}, kHalfRed);
         },
         // Pixels on the quad's diagonal belong to exactly one of its two triangles.
         {{100, 100, Over(kHalfRed, kBackground)},
          {150, 138, Over(kHalfRed, kBackground)},
          {200, 176, Over(kHalfRed, kBackground)},
          {180, 110, Over(kHalfRed, kBackground)}}},
        {"ellipse_covers_its_centre_not_its_box_corners",
         [](DrawList& d) {
             // The size is the full width and height, so the rim crosses the middle row at x = 170
             // and 171 is just inside.
             d.FillEllipse({270, 480}, {200, 100}, kRed);
         },
         {{270, 480, kRed}, {171, 480, kRed}, {175, 435, kBackground}, {360, 525, kBackground}}},
        {"pie_fills_its_sweep_clockwise_from_up",
         [](DrawList& d) {
             // 0 to 90 degrees is the upper right quarter; the other probes lie in the upper left
             // and lower right ones.
             d.FillPie({270, 480}, {200, 200}, 0.0f, 90.0f, kRed);
         },
         {{300, 420, kRed}, {240, 420, kBackground}, {300, 540, kBackground}}},
        {"concave_polygon_keeps_its_notch",
         [](DrawList& d) {
             // An L shape whose missing quarter is x 100 to 200, y 200 to 300. Filling the hull or
             // a plain fan of triangles could paint over it.
             d.FillPolygon({{100, 100}, {300, 100}, {300, 300}, {200, 300}, {200, 200}, {100, 200}},
                           kRed);
         },
         {{150, 150, kRed}, {250, 250, kRed}, {150, 250, kBackground}}},
        {"polyline_has_its_width_around_the_points",
         [](DrawList& d) {
             // Half the width lies on each side of y = 100, which covers rows 98 to 101.
             d.StrokePolyline({{100, 100}, {400, 100}}, 4.0f, kRed);
         },
         {{200, 98, kRed},
          {200, 101, kRed},
          {200, 96, kBackground},
          {200, 103, kBackground},
          {450, 100, kBackground}}},
        {"polyline_blends_its_point_colours",
         [](DrawList& d) {
             DrawCommand& c = d.StrokePolyline({{100, 300}, {401, 300}}, 6.0f, kRed);
             c.pointColors = {kRed, kBlue};
         },
         {{102, 300, Color::Lerp(kRed, kBlue, 2.5f / 301)},
          {399, 300, Color::Lerp(kRed, kBlue, 299.5f / 301)}}},
        {"triangles_interpolate_vertex_colours",
         [](DrawList& d) {
             // Both top corners are red, so the blend depends on the row alone. The last probe
             // lies beyond the slanted side.
             d.AddTriangles({{{0, 0}, kRed}, {{540, 0}, kRed}, {{0, 960}, kBlue}});
         },
         {{0, 0, Color::Lerp(kRed, kBlue, 0.5f / 960)},
          {100, 480, Color::Lerp(kRed, kBlue, 480.5f / 960)},
          {539, 959, kBackground}}},
    };
    return cases;
}

class PaintTest : public RenderFixture, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintTest, PixelsShowWhatWasPainted) {
    Display& display = headless();
    // GetParam is static, so the painter needs no capture. The background goes in first, giving
    // translucent cases a known colour to blend with.
    render_->AddOverlayPainter(0, [](DrawList& d) {
        d.FillRect({0, 0, 540, 960}, kBackground);
        GetParam().paint(d);
    });
    Step();
    for (const Probe& p : GetParam().probes) {
        EXPECT_TRUE(ColorNear(display.PixelAt(p.x, p.y), p.expected))
            << "at (" << p.x << ", " << p.y << ")";
    }
}

// Case names become part of the test names, so they have to be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, PaintTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

class RasterizerTest : public RenderFixture {};

// The one-pixel opacity ramp is centred on the true edge: a slanted or curved edge gets pixels
// between the two colours, never a hard step.
TEST_F(RasterizerTest, CurvedEdgesAreSmoothedOverAboutOnePixel) {
    Display& display = headless();
    render_->AddOverlayPainter(0, [](DrawList& d) {
        d.FillRect({0, 0, 540, 960}, Color::Black());
        d.FillEllipse({270.0f, 480.0f}, {201.0f, 201.0f}, Color::White());
    });
    Step();
    int between = 0;
    for (int x = 150; x < 200; ++x) {  // along the middle row, through the rim at x = 169.5
        const Color c = display.PixelAt(x, 480);
        // Counts only true mixtures, leaving out pixels close to full black or white. One or two
        // may occur, depending on how the ramp falls across pixel centres.
        between += c.r > 0.05f && c.r < 0.95f;
    }
    EXPECT_GE(between, 1);
    EXPECT_LE(between, 2);
}

TEST_F(RasterizerTest, HiddenCommandsUnderAFullScreenOpaqueRectangleAreSkipped) {
    DrawList list;
    list.FillRect({0, 0, 540, 960}, kRed);
    list.FillEllipse({20, 20}, {10, 10}, kBlue);
    list.FillRect({-5, -5, 600, 1000}, kBackground);
    list.FillRect({0, 0, 10, 10}, kBlue);
    // Declared before the renderer that draws into it, so it is destroyed after the renderer.
    SurfacePtr surface = MakeSurface(540, 960);
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    Rasterizer rasterizer(renderer.get(), surface.get());
    // Command 2 overhangs the surface on all sides and still counts as covering it; command 3 is
    // opaque but too small. Once command 2 turns translucent, the answer falls back to the
    // full-screen rectangle at index 0.
    EXPECT_EQ(rasterizer.LastCoveringCommand(list), 2u);
    list.commands()[2].color.a = 0.99f;  // see-through: everything below may show
    EXPECT_EQ(rasterizer.LastCoveringCommand(list), 0u);
}

}  // namespace
}  // namespace platform
