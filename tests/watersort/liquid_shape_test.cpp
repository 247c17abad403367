/*
 * Checks the geometry of the liquid in a tilted bottle: the fill levels for one to four layers,
 * the curves used while pouring, and the bands the liquid is cut into. The tests take the standard
 * bottle and its tables, rotate the interior outline with Tilted, and compare areas and heights
 * from ComputeLiquidBands with those the bottle's shape gives. Fill values are fractions of the
 * inner height, and the curves take the tilt as a negative angle in degrees.
 */
#include "watersort/liquid_shape.h"

#include <cmath>

#include <gtest/gtest.h>

namespace watersort {
namespace {

// Rotates the points counter-clockwise about the origin for positive degrees: (1, 0) turned by 90
// becomes (0, 1). The outline and the lip must go through the same rotation to stay comparable.
std::vector<glm::vec2> Tilted(const std::vector<glm::vec2>& points, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    std::vector<glm::vec2> out;
    for (const glm::vec2& p : points) {
        out.push_back(
            {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)});
    }
    return out;
}

TEST(PourTablesTest, LayersHoldEqualVolumesBelowTheMouth) {
    const BottleShape& shape = StandardBottleShape();
    const PourTables& t = StandardPourTables();
    EXPECT_FLOAT_EQ(t.fillamounts[0], 0.0f);
    // The first layer's area is the unit for the rest. Equal areas do not mean equal height steps
    // where the bottle's width changes, so the check goes through AreaBelow.
    const float layer = shape.AreaBelow(shape.innerBottom + t.fillamounts[1] * shape.innerHeight());
    for (int n = 1; n <= 4; ++n) {
        EXPECT_GT(t.fillamounts[n], t.fillamounts[n - 1]);
        const float area =
            shape.AreaBelow(shape.innerBottom + t.fillamounts[n] * shape.innerHeight());
        EXPECT_NEAR(area, layer * n, layer * 0.01f) << n;
    }
    EXPECT_LT(t.fillamounts[4], 1.0f);  // four layers stay below the mouth
}

// The tilt for rotationIndex i leaves exactly 3 - i layers behind, so a pour ends as its last
// layer leaves the lip.
TEST(PourTablesTest, EachTiltLeavesItsLayersBehind) {
    const PourTables& t = StandardPourTables();
    for (int index = 0; index < 4; ++index) {
        // The table stores the tilt as a positive number, so it is negated for the curve. Index 0
        // is compared with the fill of three layers, index 3 with fillamounts[0], which is empty.
        const float a = -t.rotationValues[index];
        EXPECT_NEAR(t.FillAmountCurve.Evaluate(a), t.fillamounts[3 - index], 0.01f) << index;
        if (index > 0) {
            EXPECT_GT(t.rotationValues[index], t.rotationValues[index - 1]);
        }
    }
    EXPECT_FLOAT_EQ(t.ScaleAndRotationMultiplierCureve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(t.FillAmountCurve.Evaluate(0.0f), 1.0f);
    for (float a = -90.0f; a < 0.0f; a += 5.0f) {
        EXPECT_LE(t.FillAmountCurve.Evaluate(a), t.FillAmountCurve.Evaluate(a + 5.0f));
        EXPECT_GT(t.RotationSpeedMultiplaier.Evaluate(a), 0.0f);
    }
}

// Drawn with the pour curves, the liquid's surface sits on the lip at every tilt, and the
// drawn liquid is the volume the fill stands for.
TEST(PourTablesTest, AtTheCurvesTheSurfaceIsOnTheLipAndTheVolumeIsKept) {
    const BottleShape& shape = StandardBottleShape();
    const PourTables& t = StandardPourTables();
    for (float tilt = 20.0f; tilt <= 85.0f; tilt += 5.0f) {
        const float a = -tilt;
        const std::vector<glm::vec2> outline = Tilted(shape.InteriorOutline(), tilt);
        const glm::vec2 lip = Tilted({shape.PourLip()}, tilt).front();
        const float fill = t.FillAmountCurve.Evaluate(a);
        const LiquidBands bands = ComputeLiquidBands(
            outline, shape, t.fillamounts, fill, t.ScaleAndRotationMultiplierCureve.Evaluate(a));
        EXPECT_NEAR(bands.surfaceY, lip.y, 0.01f) << tilt;
        float drawn = 0.0f;
        for (const auto& band : bands.bands) {
            drawn += PolygonArea(band);
        }
        const float expected = shape.AreaBelow(shape.innerBottom + fill * shape.innerHeight());
        // The allowed error is 2 percent of the area up to the inner lip, not of the liquid, so
        // nearly empty tilts are not held to a tiny margin.
        EXPECT_NEAR(drawn, expected, 0.02f * shape.AreaBelow(shape.innerLip)) << tilt;
    }
}

TEST(LiquidBandsTest, BandsStackLevelAndStopAtTheSurface) {
    const BottleShape& shape = StandardBottleShape();
    const PourTables& t = StandardPourTables();
    const std::vector<glm::vec2> outline = Tilted(shape.InteriorOutline(), 30.0f);
    const LiquidBands bands =
        ComputeLiquidBands(outline, shape, t.fillamounts, t.fillamounts[3],
                           t.ScaleAndRotationMultiplierCureve.Evaluate(-30.0f));
    EXPECT_TRUE(bands.bands[3].empty());  // three layers: the fourth band is empty
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(bands.bands[i].empty()) << i;
        float top = -1e9f;
        for (const glm::vec2& p : bands.bands[i]) {
            top = std::max(top, p.y);
        }
        // The band's top edge is horizontal: its highest points share one height.
        int atTop = 0;
        for (const glm::vec2& p : bands.bands[i]) {
            atTop += std::abs(p.y - top) < 1e-4f ? 1 : 0;
        }
        EXPECT_GE(atTop, 2) << i;
        if (i == 2) {
            EXPECT_NEAR(top, bands.surfaceY, 1e-4f);
        }
    }
}

TEST(LiquidBandsTest, ClippingKeepsOnlyTheBand) {
    const std::vector<glm::vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_NEAR(PolygonArea(ClipToBand(square, 0.25f, 0.75f)), 0.5f, 1e-6f);
    // A band whose lower bound lies above its upper one gives no polygon, as does a band clear of
    // the shape.
    EXPECT_TRUE(ClipToBand(square, 0.8f, 0.2f).empty());
    EXPECT_TRUE(ClipToBand(square, 2.0f, 3.0f).empty());
}

}  // namespace
}  // namespace watersort
