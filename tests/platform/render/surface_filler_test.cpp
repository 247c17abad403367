#include "platform/render/surface_filler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/render/band_workers.h"
#include "platform/render/pixel_queue.h"
#include "platform/render/rasterizer.h"
#include "platform/render/sdl_handles.h"
#include "tests/platform/render/reference_surface_filler.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/platform/render/typical_screen.h"

namespace platform {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 80;

// A surface of kWidth x kHeight, each pixel a different opaque-or-not colour, so blending
// shows on every channel.
SurfacePtr Backdrop(int width = kWidth, int height = kHeight) {
    SurfacePtr s = MakeSurface(width, height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = 0x40000000u * static_cast<uint32_t>((x + y) % 4) +
                     (((static_cast<uint32_t>(x) * 2654435761u) >> 8) ^
                      (static_cast<uint32_t>(y) * 40503u)) %
                         0x1000000u;
        }
    }
    return s;
}

// The first pixel where the two surfaces differ, or "" when they are the same.
std::string FirstDifference(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        const auto* ra =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a.pixels) + y * a.pitch);
        const auto* rb =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            if (ra[x] != rb[x]) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): %08x, reference %08x", x, y, ra[x],
                              rb[x]);
                return text;
            }
        }
    }
    return "";
}

// How a random shape colours its corners: the shading kinds the filler tells apart.
enum class Colouring { Uniform, Opaque, AlphaRamp, VerticalGradient, Free, Invisible };

struct RandomShapes {
    std::mt19937 random;
    float margin;  // how far outside the surface vertices may lie

    float Coordinate(float extent) {
        return std::uniform_real_distribution<float>(-margin, extent + margin)(random);
    }
    // Whole, half or arbitrary coordinates: pixel centres and edges are where rules bite.
    glm::vec2 Point() {
        glm::vec2 p{Coordinate(kWidth), Coordinate(kHeight)};
        switch (random() % 3) {
            case 0:
                return glm::round(p);
            case 1:
                return glm::round(p) + 0.5f;
            default:
                return p;
        }
    }
    uint8_t Byte() { return static_cast<uint8_t>(random() % 256); }
    SDL_Color Colour(Colouring kind, const SDL_Color& base, float y) {
        switch (kind) {
            case Colouring::Uniform:
                return base;
            case Colouring::Opaque:
                return {base.r, base.g, base.b, 255};
            case Colouring::AlphaRamp:
                return {base.r, base.g, base.b, Byte()};
            case Colouring::VerticalGradient: {
                const auto v = static_cast<uint8_t>(static_cast<int>(y * 3.0f) & 255);
                return {v, base.g, static_cast<uint8_t>(255 - v), base.a};
            }
            case Colouring::Invisible:
                return {base.r, base.g, base.b, 0};
            case Colouring::Free:
                break;
        }
        return {Byte(), Byte(), Byte(), Byte()};
    }
    // Adds a triangle, or a quad (as TriangleBatch::AddQuad writes it), of random shape.
    void Add(TriangleBatch& batch) {
        const auto kind = static_cast<Colouring>(random() % 6);
        const SDL_Color base{Byte(), Byte(), Byte(), Byte()};
        const int corners = random() % 2 == 0 ? 3 : 4;
        int index[4];
        for (int i = 0; i < corners; ++i) {
            const glm::vec2 p = Point();
            index[i] = batch.AddVertex(p, Colour(kind, base, p.y));
        }
        if (corners == 3) {
            batch.AddTriangle(index[0], index[1], index[2]);
        } else {
            batch.AddQuad(index[0], index[1], index[2], index[3]);
        }
    }
};

struct BatchCase {
    const char* name;
    uint32_t seed;
    float margin;
    SDL_Rect clip;
};

void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << c.name;
}

class FillerMatchesReference : public ::testing::TestWithParam<BatchCase> {};

// Thousands of random triangles and quads of every shading kind, inside and across the
// surface and clip edges, give exactly the reference filler's pixels.
TEST_P(FillerMatchesReference, OnRandomShapes) {
    const BatchCase& c = GetParam();
    RandomShapes shapes{std::mt19937(c.seed), c.margin};
    for (int round = 0; round < 40; ++round) {
        TriangleBatch batch;
        for (int i = 0; i < 60; ++i) {
            shapes.Add(batch);
        }
        SurfacePtr filled = Backdrop();
        SurfacePtr expected = Backdrop();
        FillTriangles(*filled, c.clip, batch);
        reference::FillTriangles(*expected, c.clip, batch);
        ASSERT_EQ(FirstDifference(*filled, *expected), "") << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Batches, FillerMatchesReference,
    ::testing::Values(BatchCase{"inside", 1, 0.0f, {0, 0, kWidth, kHeight}},
                      BatchCase{"across_the_edges", 2, 40.0f, {0, 0, kWidth, kHeight}},
                      BatchCase{"far_outside", 3, 5000.0f, {0, 0, kWidth, kHeight}},
                      BatchCase{"beyond_the_int_range", 6, 3e9f, {0, 0, kWidth, kHeight}},
                      BatchCase{"clipped", 4, 20.0f, {13, 7, 50, 41}},
                      BatchCase{"one_pixel_clip", 5, 10.0f, {40, 40, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Thin slivers and sub-pixel shapes: the anti-aliasing rims of every outline are made of them.
TEST(FillerMatchesReferenceTest, OnSliversAndSubPixelShapes) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    TriangleBatch batch;
    for (int i = 0; i < 3000; ++i) {
        const glm::vec2 at{unit(random) * kWidth, unit(random) * kHeight};
        const glm::vec2 along = glm::vec2{unit(random) - 0.5f, unit(random) - 0.5f} * 60.0f;
        const glm::vec2 across = glm::vec2{-along.y, along.x} * (unit(random) * 0.04f);
        const SDL_Color solid{200, 100, 50, 255};
        const SDL_Color clear{200, 100, 50, 0};
        const int a = batch.AddVertex(at, solid);
        const int b = batch.AddVertex(at + along, solid);
        const int c = batch.AddVertex(at + along + across, clear);
        const int d = batch.AddVertex(at + across, clear);
        batch.AddQuad(a, b, c, d);
        const int e = batch.AddVertex(at + glm::vec2{unit(random), unit(random)}, solid);
        batch.AddTriangle(a, e, d);
    }
    SurfacePtr filled = Backdrop();
    SurfacePtr expected = Backdrop();
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    FillTriangles(*filled, whole, batch);
    reference::FillTriangles(*expected, whole, batch);
    EXPECT_EQ(FirstDifference(*filled, *expected), "");
}

struct BandCase {
    int bands;
    SDL_Rect clip;
};

void PrintTo(const BandCase& c, std::ostream* out) {
    *out << c.bands << " bands, clip " << c.clip.x << "," << c.clip.y << " " << c.clip.w << "x"
         << c.clip.h;
}

class BandedFillerMatchesOnePass : public ::testing::TestWithParam<BandCase> {};

// Random shapes and text blits crossing the band edges, queued as the rasteriser queues them
// and filled by bands on as many threads, give exactly the pixels of one pass on one thread.
TEST_P(BandedFillerMatchesOnePass, OnRandomShapes) {
    const BandCase& c = GetParam();
    BandWorkers bands(c.bands);
    ASSERT_EQ(bands.bands(), c.bands);
    RandomShapes shapes{std::mt19937(static_cast<uint32_t>(11 + c.bands)), 40.0f};
    const SurfacePtr glyphs = Backdrop(30, 37);  // coverage in alpha, as rendered text has
    PixelQueue banded;
    PixelQueue onePass;
    SurfacePtr filled = Backdrop();
    SurfacePtr expected = Backdrop();
    for (int round = 0; round < 20; ++round) {
        for (PixelQueue* queue : {&banded, &onePass}) {
            RandomShapes copy = shapes;
            for (int part = 0; part < 3; ++part) {
                for (int i = 0; i < 40; ++i) {
                    copy.Add(queue->open());
                }
                queue->QueueOpen(c.clip);
                const int x = static_cast<int>(copy.random() % kWidth) - 15;
                const int y = static_cast<int>(copy.random() % kHeight) - 18;
                queue->QueueBlit(c.clip, *glyphs, x, y, {200, 90, 30, copy.Byte()});
            }
            if (queue == &onePass) {
                shapes = copy;
            }
        }
        banded.Run(*filled, FillTriangles, &bands);
        onePass.Run(*expected, FillTriangles, nullptr);
        ASSERT_EQ(FirstDifference(*filled, *expected), "") << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BandedFillerMatchesOnePass,
    ::testing::Values(BandCase{1, {0, 0, kWidth, kHeight}}, BandCase{2, {0, 0, kWidth, kHeight}},
                      BandCase{3, {0, 0, kWidth, kHeight}}, BandCase{4, {0, 0, kWidth, kHeight}},
                      BandCase{3, {13, 7, 50, 41}}, BandCase{4, {5, 19, 60, 2}}),
    [](const auto& info) {
        const SDL_Rect& clip = info.param.clip;
        return std::to_string(info.param.bands) + "_bands" +
               (clip.w == kWidth && clip.h == kHeight ? "" : "_clipped_" + std::to_string(clip.h));
    });

class FillerOnTypicalScreenTest : public RenderFixture {};

// A whole game screen (gradients, outlined tiles, particles, texts) comes out pixel for pixel
// as the reference filler draws it.
TEST_F(FillerOnTypicalScreenTest, GivesTheReferencePixels) {
    BuildTypicalScreen(*engine_);
    Step(5);
    auto draw = [&](TriangleFiller fill) {
        SurfacePtr pixels = MakeSurface(540, 960);
        RendererPtr renderer(SDL_CreateSoftwareRenderer(pixels.get()));
        Rasterizer rasterizer(renderer.get(), pixels.get(), fill);
        rasterizer.Clear(Color::Black());
        rasterizer.Draw(render_->frame(), &render_->images());
        return pixels;
    };
    const SurfacePtr filled = draw(FillTriangles);
    const SurfacePtr expected = draw(reference::FillTriangles);
    EXPECT_EQ(FirstDifference(*filled, *expected), "");
}

// The same screen filled by 1 to 4 bands at once from the shapes where they were tessellated,
// texts included, gives frame after frame (shapes kept, particles new) the pixels of one pass
// over batches of copied triangles.
TEST_F(FillerOnTypicalScreenTest, ByBandsGivesTheOnePassPixels) {
    BuildTypicalScreen(*engine_);
    struct Target {
        SurfacePtr pixels = MakeSurface(540, 960);
        RendererPtr renderer{SDL_CreateSoftwareRenderer(pixels.get())};
        std::unique_ptr<BandWorkers> bands;
        std::unique_ptr<Rasterizer> rasterizer;
    };
    std::vector<Target> targets(6);
    targets[0].rasterizer = std::make_unique<Rasterizer>(targets[0].renderer.get(),
                                                         targets[0].pixels.get(), FillTriangles);
    for (int count = 0; count <= 4; ++count) {  // 0: no band workers at all
        Target& t = targets[static_cast<size_t>(count + 1)];
        t.bands = count > 0 ? std::make_unique<BandWorkers>(count) : nullptr;
        t.rasterizer =
            std::make_unique<Rasterizer>(t.renderer.get(), t.pixels.get(), t.bands.get());
    }
    for (int frame = 0; frame < 4; ++frame) {
        Step(frame == 0 ? 5 : 1);
        for (Target& t : targets) {
            t.rasterizer->Clear(Color::Black());
            t.rasterizer->Draw(render_->frame(), &render_->images());
        }
        for (size_t k = 1; k < targets.size(); ++k) {
            ASSERT_EQ(FirstDifference(*targets[k].pixels, *targets[0].pixels), "")
                << "frame " << frame << ", " << k - 1 << " bands";
            EXPECT_EQ(targets[k].rasterizer->stats().triangles,
                      targets[0].rasterizer->stats().triangles);
        }
    }
}

}  // namespace
}  // namespace platform
