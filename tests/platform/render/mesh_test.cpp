#include "platform/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/render_quality.h"
#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class MeshTest : public RenderFixture {
  protected:
    MeshRenderer* AddMesh(std::shared_ptr<const Mesh> mesh, glm::vec3 at, glm::vec3 scale,
                          const Color& color, int order = 0) {
        SceneObject* o = engine_->CreateObject("Mesh");
        o->setPosition(at);
        o->setLocalScale(scale);
        auto* r = o->AddBehaviour<MeshRenderer>();
        r->mesh = std::move(mesh);
        r->color = color;
        r->sortingOrder = order;
        return r;
    }
    // A camera high above the lot looking down at it, slightly tilted.
    Camera* AddLotCamera() { return AddPerspectiveCamera(60.0f, {0, 12, -6}, {60, 0, 0}); }
    const DrawCommand* Triangles() {
        for (const DrawCommand& c : render_->frame().commands()) {
            if (c.kind == DrawKind::Triangles) {
                return &c;
            }
        }
        return nullptr;
    }
};

TEST_F(MeshTest, TheNearerMeshCoversTheFartherWhicheverCameFirst) {
    AddPerspectiveCamera(60.0f, {0, 0, -10}, {0, 0, 0});
    Display& display = headless();
    for (bool nearFirst : {true, false}) {
        MeshRenderer* a = nullptr;
        MeshRenderer* b = nullptr;
        if (nearFirst) {
            a = AddMesh(Mesh::Box(), {0, 0, 0}, {2, 2, 2}, Color::Hex(0xFF0000));
            b = AddMesh(Mesh::Box(), {0.5f, 0.5f, 4}, {2, 2, 2}, Color::Hex(0x0000FF));
        } else {
            b = AddMesh(Mesh::Box(), {0.5f, 0.5f, 4}, {2, 2, 2}, Color::Hex(0x0000FF));
            a = AddMesh(Mesh::Box(), {0, 0, 0}, {2, 2, 2}, Color::Hex(0xFF0000));
        }
        Step();
        const Color centre = display.PixelAt(270, 480);
        EXPECT_GT(centre.r, 0.2f) << "near first: " << nearFirst;
        EXPECT_LT(centre.b, 0.05f) << "near first: " << nearFirst;
        engine_->Destroy(&a->object());
        engine_->Destroy(&b->object());
        Step();
    }
}

TEST_F(MeshTest, FacesTurnedAwayAreNotDrawn) {
    AddPerspectiveCamera(60.0f, {0, 0, -10}, {0, 0, 0});
    AddMesh(Mesh::Box(), {0, 0, 0}, {1, 1, 1}, Color::White());
    Step();
    ASSERT_NE(Triangles(), nullptr);
    EXPECT_EQ(render_->stats().meshTriangles, 2);  // only the face toward the camera
}

// The face's four outer edges get a ramp of opacity (a quad each, fading to nothing on its
// outer side); its diagonal, shared by its two triangles, gets none.
TEST_F(MeshTest, OnlySilhouetteEdgesAreSmoothed) {
    AddPerspectiveCamera(60.0f, {0, 0, -10}, {0, 0, 0});
    AddMesh(Mesh::Box(), {0, 0, 0}, {1, 1, 1}, Color::White());
    Step();
    ASSERT_NE(Triangles(), nullptr);
    int faded = 0;
    for (const DrawVertex& v : Triangles()->vertices) {
        faded += v.color.a == 0.0f;
    }
    EXPECT_EQ(Triangles()->vertices.size(), 2u * 3u + 4u * 6u);
    EXPECT_EQ(faded, 4 * 3);
}

// A low quality profile draws the same face without the ramps.
TEST_F(MeshTest, TheQualityProfileCanSkipTheSmoothing) {
    RenderQuality().smoothMeshEdges = false;
    AddPerspectiveCamera(60.0f, {0, 0, -10}, {0, 0, 0});
    AddMesh(Mesh::Box(), {0, 0, 0}, {1, 1, 1}, Color::White());
    Step();
    ResetRenderQuality();
    ASSERT_NE(Triangles(), nullptr);
    EXPECT_EQ(Triangles()->vertices.size(), 2u * 3u);
    EXPECT_EQ(render_->stats().meshTriangles, 2);
}

// A unit box seen face on by the fixture's orthographic camera (50 pixels a unit on the 540 x 960
// screen), moved so that its face's nearest edge lies `pixels` beyond one edge of the screen
// (negative: that far inside it). Only a box wholly out of sight, smoothed edge included, is
// left out.
TEST_F(MeshTest, AMeshWhollyOffTheScreenIsLeftOut) {
    AddOrthographicCamera();
    struct Case {
        glm::vec2 direction;  // toward the screen edge it leaves by
        float pixels;
        bool drawn;
    };
    const Case cases[] = {
        {{-1, 0}, 3.0f, false}, {{1, 0}, 3.0f, false}, {{0, 1}, 3.0f, false},
        {{0, -1}, 3.0f, false}, {{-1, 0}, 0.5f, true}, {{1, 0}, -1.0f, true},
        {{0, 1}, 0.5f, true},
    };
    const glm::vec2 halfScreen{5.4f, 9.6f};  // world units
    for (const Case& c : cases) {
        const glm::vec2 centre = c.direction * (halfScreen + glm::vec2(0.5f + c.pixels / 50.0f));
        MeshRenderer* box =
            AddMesh(Mesh::Box(), {centre.x, centre.y, 0}, {1, 1, 1}, Color::White());
        Step();
        EXPECT_EQ(render_->stats().meshTriangles > 0, c.drawn)
            << c.direction.x << "," << c.direction.y << " by " << c.pixels;
        engine_->Destroy(&box->object());
        Step();
    }
}

TEST_F(MeshTest, FacesTowardTheLightAreBrighter) {
    AddLotCamera();
    render_->lighting().direction = {0, -1, 0};
    render_->lighting().ambient = 0.4f;
    AddMesh(Mesh::Box(), {0, 0, 0}, {2, 2, 2}, Color::White());
    Step();
    ASSERT_NE(Triangles(), nullptr);
    float brightest = 0.0f;
    float darkest = 1.0f;
    for (const DrawVertex& v : Triangles()->vertices) {
        brightest = std::max(brightest, v.color.r);
        darkest = std::min(darkest, v.color.r);
    }
    EXPECT_NEAR(brightest, 1.0f, 1e-4f);  // the top, lit straight on
    EXPECT_NEAR(darkest, 0.4f, 1e-4f);    // the front, lit only by ambient light
}

TEST_F(MeshTest, ALowerSortingOrderIsPaintedFirstEvenWhenNearer) {
    AddLotCamera();
    AddMesh(Mesh::Box(), {0, 1, 0}, {1, 1, 1}, Color::Hex(0xFF0000), 1);
    // A ground quad whose middle is nearer to the camera than the box.
    SceneObject* ground = engine_->CreateObject("Ground");
    ground->setPosition({0, 0, -4});
    ground->setEulerAngles({90, 0, 0});
    ground->setLocalScale({20, 20, 1});
    auto* quad = ground->AddBehaviour<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    quad->color = Color::Hex(0x00FF00);
    quad->sortingOrder = 0;
    Step();
    ASSERT_NE(Triangles(), nullptr);
    const auto& v = Triangles()->vertices;
    ASSERT_GE(v.size(), 6u);
    EXPECT_GT(v.front().color.g, 0.0f);  // ground first
    EXPECT_GT(v.back().color.r, 0.0f);   // the box last
}

TEST_F(MeshTest, TrianglesCrossingTheNearPlaneAreCutNotFlipped) {
    AddPerspectiveCamera(60.0f, {0, 1, 0}, {0, 0, 0});
    SceneObject* floor = engine_->CreateObject("Floor");
    floor->setEulerAngles({90, 0, 0});
    floor->setLocalScale({4, 40, 1});  // from 20 behind the camera to 20 in front
    auto* quad = floor->AddBehaviour<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    AddMesh(Mesh::Box(), {0, 0, -5}, {1, 1, 1}, Color::White());  // wholly behind
    Step();
    ASSERT_NE(Triangles(), nullptr);
    for (const DrawVertex& v : Triangles()->vertices) {
        // Cut at the near plane, the floor reaches the bottom of the screen but never wraps
        // around to the top half (what an uncut point behind the camera would do).
        EXPECT_GT(v.position.y, 480.0f);
        EXPECT_TRUE(std::isfinite(v.position.x));
    }
    EXPECT_EQ(render_->stats().meshes, 2);
}

TEST(MeshShapesTest, UnitShapesFaceOutward) {
    for (const auto& mesh : {Mesh::Box(), Mesh::Cylinder()}) {
        const auto& t = mesh->triangles;
        ASSERT_FALSE(t.empty());
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const glm::vec3 a = mesh->positions[static_cast<size_t>(t[i])];
            const glm::vec3 b = mesh->positions[static_cast<size_t>(t[i + 1])];
            const glm::vec3 c = mesh->positions[static_cast<size_t>(t[i + 2])];
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f);
        }
    }
}

}  // namespace
}  // namespace platform
