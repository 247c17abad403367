#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "watersort/bottle.h"
#include "watersort/curve.h"

// The shape of the liquid inside a bottle and the pour tables that go with it. Everything is
// in the bottle's local units: x right, y up, origin at the bottle's centre.
namespace watersort {

struct BottleShape {
    float glassHalfWidth = 0.20f;
    float glassHalfHeight = 0.60f;
    float innerRadius = 0.16f;   // half the inside width; also the radius of the round bottom
    float innerBottom = -0.56f;  // lowest inside point
    float innerLip = 0.56f;      // the mouth
    float fullLevel = 0.40f;     // surface of four layers, below the mouth

    [[nodiscard]] float innerHeight() const noexcept { return innerLip - innerBottom; }
    // The inside outline, counter-clockwise: a round bottom, straight walls, the mouth.
    [[nodiscard]] std::vector<glm::vec2> InteriorOutline() const;
    // The inside corner the liquid leaves over when the bottle tips to its left.
    [[nodiscard]] glm::vec2 PourLip() const noexcept { return {-innerRadius, innerLip}; }
    // Upright area below the local height y.
    [[nodiscard]] float AreaBelow(float y) const noexcept;
    // Upright fill fraction (of innerHeight, from innerBottom) holding `area`.
    [[nodiscard]] float FillForArea(float area) const noexcept;
};

[[nodiscard]] const BottleShape& StandardBottleShape();

// The tables and curves the pour animation reads.
struct PourTables {
    // "_FillAmount" for 0..4 layers: layers of equal volume.
    std::array<float, kBottleCapacity + 1> fillamounts{};
    // Tilt in degrees for rotationIndex 0..3: the tilt that leaves 3..0 layers behind.
    std::array<float, kBottleCapacity> rotationValues{};
    // By signed tilt (negative while pouring): the "_SARM" value, the fill the source holds
    // with its surface at the lip, and the tilt speed factor.
    Curve ScaleAndRotationMultiplierCureve;
    Curve FillAmountCurve;
    Curve RotationSpeedMultiplaier;
};

// Authored from the shape: at every tilt the fill curve is the liquid that stays below the
// lip, and the multiplier puts the drawn surface exactly on the lip for that fill.
[[nodiscard]] PourTables AuthorPourTables(const BottleShape& shape);
[[nodiscard]] const PourTables& StandardPourTables();

// A convex polygon cut to lower <= y < upper.
[[nodiscard]] std::vector<glm::vec2> ClipToBand(const std::vector<glm::vec2>& convex, float lower,
                                                float upper);
[[nodiscard]] float PolygonArea(const std::vector<glm::vec2>& polygon) noexcept;

// Screen-independent description of the liquid of one bottle: each band's polygon in world
// space (the plane z = 0), from the bottle's placement, fill and multiplier.
struct LiquidBands {
    std::array<std::vector<glm::vec2>, kBottleCapacity> bands;
    float surfaceY = 0.0f;
    float lowestY = 0.0f;
};

// outlineWorld is the interior outline placed in the world. The drawn surface is level at
// lowest + fill * innerHeight * sarm, and the band boundaries at the fill table's levels
// scaled the same way.
[[nodiscard]] LiquidBands ComputeLiquidBands(const std::vector<glm::vec2>& outlineWorld,
                                             const BottleShape& shape,
                                             const std::array<float, kBottleCapacity + 1>& levels,
                                             float fillAmount, float sarm);

}  // namespace watersort
