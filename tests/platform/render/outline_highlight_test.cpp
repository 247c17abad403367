/*
 * Exercises a highlight that tints and outlines an object together with its children, for sprites
 * and for meshes. The sprite tests record the commands of a plain frame first and compare later
 * frames with them, both while lit and after the highlight ends. The mesh tests look in the frame
 * for closed polylines, the form in which a silhouette outline is drawn.
 */
#include "platform/render/outline_highlight.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class OutlineHighlightTest : public RenderFixture {
  protected:
    void SetUp() override {
        AddOrthographicCamera();
        vehicle_ = AddSprite({0, 0, 0}, {2, 1}, Color::Hex(0x3366CC));
        vehicle_->outlineWidth = 0.0f;
        SpriteRenderer* roof = AddSprite({0, 0, 0}, {1, 0.5f}, Color::Hex(0x224488));
        // Parenting brings the roof under the vehicle's highlight, and its higher sorting order
        // paints it second. Index 0 in the command lists is therefore the body and index 1 the
        // roof.
        roof->object().SetParent(&vehicle_->object());
        roof->sortingOrder = 1;
        highlight_ = vehicle_->object().AddBehaviour<OutlineHighlight>();
        highlight_->tint = Color::White();
        highlight_->outlineColor = Color::Hex(0xFFD23F);
        highlight_->outlineWidth = 5.0f;
        highlight_->pulsesPerSecond = 2.0f;
    }

    SpriteRenderer* vehicle_ = nullptr;
    OutlineHighlight* highlight_ = nullptr;
};

TEST_F(OutlineHighlightTest, OnTheObjectAndItsChildrenPulseAndGetAnOutline) {
    Step();
    const auto plain = WorldCommands();
    highlight_->SetHighlighted(true);
    float largestShift = 0.0f;
    // At 60 frames a second and 2 pulses a second, one pulse takes 30 frames, so the loop meets
    // the strongest tint wherever in the pulse it falls.
    for (int frame = 0; frame < 30; ++frame) {  // a whole pulse at 2 per second
        Step();
        const auto lit = WorldCommands();
        ASSERT_EQ(lit.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(lit[i].outlineWidth, 5.0f);
            EXPECT_EQ(lit[i].outlineColor, Color::Hex(0xFFD23F));
            EXPECT_GE(lit[i].color.g, plain[i].color.g);  // toward white, never away
        }
        largestShift = std::max(largestShift, lit[0].color.r - plain[0].color.r);
    }
    // The body's red starts at 0x33, or 0.2, so the pulse has to lift it past 0.5 at its peak.
    EXPECT_GT(largestShift, 0.3f);
}

TEST_F(OutlineHighlightTest, OffOrDisabledRestoresTheLook) {
    Step();
    const auto plain = WorldCommands();
    for (int way = 0; way < 2; ++way) {
        highlight_->setEnabled(true);
        highlight_->SetHighlighted(true);
        // Seven frames end partway through a 30 frame pulse, so the colours are away from their
        // plain values when the highlight goes off.
        Step(7);
        if (way == 0) {
            highlight_->SetHighlighted(false);
        } else {
            highlight_->setEnabled(false);
        }
        Step();
        const auto after = WorldCommands();
        ASSERT_EQ(after.size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            // Compared exactly: the original look has to come back, not a colour close to it.
            EXPECT_EQ(after[i].color, plain[i].color) << "way " << way;
            EXPECT_EQ(after[i].outlineWidth, plain[i].outlineWidth) << "way " << way;
        }
    }
}

TEST_F(OutlineHighlightTest, MeshesGetAnOutlineAroundTheirSilhouette) {
    SceneObject* car = engine_->CreateObject("Car");
    // The turn is about the vertical axis, so two sides of the box face the camera. Their shared
    // edge lies inside the silhouette and must add no points to the outline.
    car->setEulerAngles({0, 30, 0});
    auto* body = car->AddBehaviour<MeshRenderer>();
    body->mesh = Mesh::Box();
    car->AddBehaviour<OutlineHighlight>()->SetHighlighted(true);
    Step();
    const DrawCommand* outline = nullptr;
    for (const DrawCommand& c : render_->frame().commands()) {
        if (c.kind == DrawKind::Polyline && c.closed) {
            outline = &c;
        }
    }
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->points.size(), 4u);  // a turned box seen straight on: a rectangle
}

TEST_F(OutlineHighlightTest, AnObjectOfSeveralMeshesGetsOneOutline) {
    SceneObject* car = engine_->CreateObject("Car");
    // The unit boxes are centred at -1 and 1, which leaves a gap of one unit between them. The
    // single outline has to bridge it and run from -1.5 to 1.5, or 150 pixels.
    for (float x : {-1.0f, 1.0f}) {
        SceneObject* part = engine_->CreateObject("Part", car);
        part->setLocalPosition({x, 0, 0});
        part->AddBehaviour<MeshRenderer>();
    }
    // The parent has no mesh of its own; what gets outlined comes from its children.
    car->AddBehaviour<OutlineHighlight>()->SetHighlighted(true);
    Step();
    int outlines = 0;
    for (const DrawCommand& c : render_->frame().commands()) {
        if (c.kind == DrawKind::Polyline && c.closed) {
            ++outlines;
            float left = 1e9f;
            float right = -1e9f;
            for (glm::vec2 p : c.points) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
            }
            EXPECT_NEAR(right - left, 3.0f * 50.0f, 0.5f);  // around both boxes
        }
    }
    EXPECT_EQ(outlines, 1);
}

}  // namespace
}  // namespace platform
