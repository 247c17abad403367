#include "platform/render/tessellation_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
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
// exactly the triangles of tessellating every command afresh, also where new shapes are made
// on three threads at once; everything but the particles (about half the commands) comes from
// the cache, and the particles take no place in it.
TEST_F(TessellationCacheTest, GivesTheTessellatorsTrianglesFrameAfterFrame) {
    BuildTypicalScreen(*engine_);
    TessellationCache cache;
    TessellationCache prepared;
    BandWorkers bands(3);
    int64_t commands = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        const auto& list = render_->frame().commands();
        cache.BeginFrame();
        prepared.BeginFrame();
        prepared.Prepare(list, 0);
        bands.Run([&](int band) { prepared.Tessellate(band, bands.bands()); });
        Tessellator fresh;
        TriangleBatch expected;
        TriangleBatch cached;
        for (size_t i = 0; i < list.size(); ++i) {
            TriangleBatch one;
            fresh.Add(list[i], one);
            fresh.Add(list[i], expected);
            cache.Add(list[i], cached);
            const TriangleShape* shape = prepared.ShapeOf(i);
            ASSERT_TRUE(shape ? SameTriangles(shape->triangles, one) : one.empty())
                << "frame " << frame << ", command " << i;
        }
        commands += static_cast<int64_t>(list.size());
        ASSERT_TRUE(SameTriangles(cached, expected)) << "frame " << frame;
    }
    EXPECT_GT(cache.hits(), commands / 3);
    EXPECT_EQ(prepared.hits(), cache.hits());
    // Only about one frame's lasting commands are kept, no particles.
    const auto& last = render_->frame().commands();
    const auto lasting = static_cast<size_t>(
        std::count_if(last.begin(), last.end(), [](const DrawCommand& c) { return !c.transient; }));
    ASSERT_GT(lasting, 0u);
    ASSERT_LT(lasting, last.size());
    EXPECT_LE(cache.size(), 2 * lasting);
    EXPECT_LE(prepared.size(), 2 * lasting);
}

// Two different commands of one hash in a frame each get their own triangles, the first one
// kept in the cache; the hash is made to collide by a command differing only in a field the
// hash leaves out, which the comparison still tells apart.
TEST(TessellationCacheCommandsTest, CommandsSharingAHashGetTheirOwnTriangles) {
    DrawCommand first;
    first.kind = DrawKind::Rect;
    first.center = {40.0f, 30.0f};
    first.size = {50.0f, 20.0f};
    DrawCommand second = first;
    second.text = "not a shaping field";  // the same hash, not the same command
    ASSERT_EQ(ShapeHash(first), ShapeHash(second));
    DrawCommand moved = first;
    moved.center.x += 3.0f;
    const std::vector<DrawCommand> list = {first, second, moved};
    TessellationCache cache;
    for (int frame = 0; frame < 2; ++frame) {
        cache.BeginFrame();
        cache.Prepare(list, 0);
        cache.Tessellate(0, 1);
        for (size_t i = 0; i < list.size(); ++i) {
            Tessellator fresh;
            TriangleBatch expected;
            fresh.Add(list[i], expected);
            ASSERT_NE(cache.ShapeOf(i), nullptr);
            EXPECT_TRUE(SameTriangles(cache.ShapeOf(i)->triangles, expected)) << i;
        }
        EXPECT_NE(cache.ShapeOf(0), cache.ShapeOf(1));
    }
    EXPECT_EQ(cache.hits(), 2);  // the first and the moved one, in the second frame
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
