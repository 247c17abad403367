#include "platform/render/tessellation_cache.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/render/render_fixture.h"
#include "tests/platform/render/typical_screen.h"

namespace platform {
namespace {

bool SameTriangles(const TriangleBatch& a, const TriangleBatch& b) {
    return a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
           (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(),
                                              a.vertices.size() * sizeof(SDL_Vertex)) == 0);
}

class TessellationCacheTest : public RenderFixture {};

// Frame after frame of a moving screen (still tiles, moving particles), the cache gives
// exactly the triangles of tessellating every command afresh; everything but the particles
// (about half the commands) comes from the cache.
TEST_F(TessellationCacheTest, GivesTheTessellatorsTrianglesFrameAfterFrame) {
    BuildTypicalScreen(*engine_);
    TessellationCache cache;
    TessellationCache prepared;  // new commands tessellated on three threads first
    BandWorkers bands(3);
    int64_t commands = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        const auto& list = render_->frame().commands();
        cache.BeginFrame();
        prepared.BeginFrame();
        prepared.Prepare(list, 0, &bands);
        Tessellator fresh;
        TriangleBatch expected;
        TriangleBatch cached;
        TriangleBatch fromPrepared;
        for (size_t i = 0; i < list.size(); ++i) {
            fresh.Add(list[i], expected);
            cache.Add(list[i], cached);
            prepared.AddPrepared(i, list[i], fromPrepared);
        }
        commands += static_cast<int64_t>(list.size());
        ASSERT_TRUE(SameTriangles(cached, expected)) << "frame " << frame;
        ASSERT_TRUE(SameTriangles(fromPrepared, expected)) << "frame " << frame;
    }
    EXPECT_EQ(prepared.hits(), cache.hits());
    EXPECT_GT(cache.hits(), commands / 3);
    // Only about one frame's commands are kept.
    EXPECT_LE(cache.size(), 2 * render_->frame().commands().size());
}

// Commands differing in any one field that shapes triangles get their own triangles, also
// when drawn one after another into the same cache.
TEST(TessellationCacheCommandsTest, TellsCommandsApartByEveryShapingField) {
    DrawCommand base;
    base.kind = DrawKind::Rect;
    base.center = {40.0f, 30.0f};
    base.size = {50.0f, 20.0f};
    base.color = Color(0.2f, 0.4f, 0.6f, 0.8f);
    base.outlineColor = Color(0.1f, 0.1f, 0.1f);
    const auto changed = [&](auto change) {
        DrawCommand c = base;
        change(c);
        return c;
    };
    const DrawCommand variants[] = {
        base,
        changed([](DrawCommand& c) { c.kind = DrawKind::Ellipse; }),
        changed([](DrawCommand& c) { c.center.x += 0.25f; }),
        changed([](DrawCommand& c) { c.size.y = 21.0f; }),
        changed([](DrawCommand& c) { c.rotationDegrees = 10.0f; }),
        changed([](DrawCommand& c) { c.cornerRadius = 6.0f; }),
        changed([](DrawCommand& c) { c.color.g = 0.5f; }),
        changed([](DrawCommand& c) { c.bottomColor = Color(0.2f, 0.4f, 0.6f, 0.8f); }),
        changed([](DrawCommand& c) { c.outlineWidth = 2.0f; }),
        changed([](DrawCommand& c) { c.filled = false; }),
        changed([](DrawCommand& c) {
            c.kind = DrawKind::Polygon;
            c.points = {{0.0f, 0.0f}, {30.0f, 5.0f}, {10.0f, 25.0f}};
        }),
        changed([](DrawCommand& c) {
            c.kind = DrawKind::Polyline;
            c.points = {{0.0f, 0.0f}, {30.0f, 5.0f}, {10.0f, 25.0f}};
            c.roundCaps = true;
        }),
    };
    TessellationCache cache;
    for (int round = 0; round < 3; ++round) {
        cache.BeginFrame();
        for (const DrawCommand& c : variants) {
            Tessellator fresh;
            TriangleBatch expected;
            TriangleBatch cached;
            fresh.Add(c, expected);
            cache.Add(c, cached);
            ASSERT_TRUE(SameTriangles(cached, expected)) << "round " << round;
        }
    }
    EXPECT_EQ(cache.hits(), 2 * static_cast<int64_t>(std::size(variants)));
}

}  // namespace
}  // namespace platform
