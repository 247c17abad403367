// The game's heaviest frame rasterised by the surface filler gives exactly the reference
// filler's pixels.
#include <cstdint>
#include <string>

#include "platform/render/rasterizer.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_handles.h"
#include "tests/platform/render/reference_surface_filler.h"
#include "tests/watersort/scene_fixture.h"

namespace watersort::testing {
namespace {

// Replays the frame's draw list onto a fresh surface, so two calls between steps differ only in
// the filler. Clearing first gives uncovered pixels the same black in both. The surface is
// declared before the renderer that draws into it, so the renderer is destroyed first.
platform::SurfacePtr Rasterised(platform::RenderSystem& render, platform::TriangleFiller fill) {
    platform::SurfacePtr pixels = platform::MakeSurface(540, 960);
    platform::RendererPtr renderer(SDL_CreateSoftwareRenderer(pixels.get()));
    platform::Rasterizer rasterizer(renderer.get(), pixels.get(), fill);
    rasterizer.Clear(platform::Color::Black());
    rasterizer.Draw(render.frame(), &render.images());
    return pixels;
}

// Compares w * 4 bytes per row, 2160 for a width of 540, and leaves out any padding up to the
// pitch. Both surfaces must have the same size and four bytes per pixel.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a.pixels) + y * a.pitch;
        const auto* rb = static_cast<const uint8_t*>(b.pixels) + y * b.pitch;
        if (!std::equal(ra, ra + a.w * 4, rb)) {
            return false;
        }
    }
    return true;
}

// Hard 200 (14 bottles): the glass, every liquid band and a tilted bottle mid-pour.
TEST_F(WaterSortSceneTest, APouringFrameOfTheLargestBoardGivesTheReferencePixels) {
    auto& render = engine.System<platform::RenderSystem>();
    StartLevel(LevelsCategories::Hard, 200);
    const int last = static_cast<int>(Bottles().size()) - 1;
    ASSERT_EQ(last, 13);
    SetBottle(0, "ABCD");
    SetBottle(last, "");
    TapBottle(0);
    TapBottle(last);
    // Samples the pour after 0, 12, 24, 36 and 48 further frames. The busy check stops the test
    // from passing on a board at rest, and the command count stops it from comparing nearly empty
    // frames.
    for (int frame = 0; frame < 60; frame += 12) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_TRUE(AnyBottleBusy());
        ASSERT_GT(render.frame().commands().size(), 100u);
        const platform::SurfacePtr filled = Rasterised(render, platform::FillTriangles);
        const platform::SurfacePtr expected =
            Rasterised(render, platform::reference::FillTriangles);
        EXPECT_TRUE(SamePixels(*filled, *expected));
        Frames(12);
    }
}

}  // namespace
}  // namespace watersort::testing
