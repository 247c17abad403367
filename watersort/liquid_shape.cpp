/*
 * Works out the geometry of liquid in a tilting bottle. The interior is a convex polygon, and
 * volumes are areas of that polygon cut by horizontal lines. AuthorPourTables tilts it step by
 * step to find how much stays below the lip, and stores the results as the tables and curves for
 * pouring. ComputeLiquidBands uses the same clipping to cut the layers for drawing, so tables and
 * picture rest on one calculation.
 */
#include "watersort/liquid_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace watersort {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kArcSegments = 14;

std::vector<glm::vec2> Rotated(const std::vector<glm::vec2>& points, float degrees) {
    const float a = degrees * kPi / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    std::vector<glm::vec2> out;
    out.reserve(points.size());
    for (const glm::vec2& p : points) {
        // Positive degrees turn counter-clockwise about the local origin.
        out.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    }
    return out;
}

// At a counter-clockwise tilt of `degrees`: the liquid that stays below the lip, and how far
// the lip is above the lowest inside point.
struct SpillState {
    float area;
    float lipHeight;
};

SpillState SpillAt(const BottleShape& shape, float degrees) {
    const std::vector<glm::vec2> outline = Rotated(shape.InteriorOutline(), degrees);
    const glm::vec2 lip = Rotated({shape.PourLip()}, degrees).front();
    float lowest = std::numeric_limits<float>::max();
    for (const glm::vec2& p : outline) {
        lowest = std::min(lowest, p.y);
    }
    // The huge negative limit stands for no lower bound, leaving everything below the level of the
    // lip.
    const float area = PolygonArea(ClipToBand(outline, -1e9f, lip.y));
    return {area, lip.y - lowest};
}

// The upright fill that holds the same area as the liquid left at this tilt, which makes tilts
// comparable with the fill table.
float FillAtTilt(const BottleShape& shape, float degrees) {
    return shape.FillForArea(SpillAt(shape, degrees).area);
}

}  // namespace

std::vector<glm::vec2> BottleShape::InteriorOutline() const {
    const float r = innerRadius;
    const float centre = innerBottom + r;
    // Starts with the two lip corners, right then left, and the arc runs from the left wall under
    // the bottom to the right wall. The result is convex and in order around the edge, as
    // ClipToBand needs.
    std::vector<glm::vec2> outline = {{r, innerLip}, {-r, innerLip}};
    for (int i = 0; i <= kArcSegments; ++i) {
        const float a = kPi + kPi * static_cast<float>(i) / kArcSegments;
        outline.push_back({r * std::cos(a), centre + r * std::sin(a)});
    }
    return outline;
}

float BottleShape::AreaBelow(float y) const noexcept {
    // The polygon's own area, so that drawn and computed volumes agree exactly.
    return PolygonArea(ClipToBand(InteriorOutline(), -1e9f, std::min(y, innerLip)));
}

float BottleShape::FillForArea(float area) const noexcept {
    // Bisection works because the area only grows with height. The result is a fraction of the
    // inner height, not of the volume, and areas beyond the bottle's range end at 0 or 1.
    float lo = innerBottom, hi = innerLip;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (AreaBelow(mid) < area ? lo : hi) = mid;
    }
    return std::clamp((0.5f * (lo + hi) - innerBottom) / innerHeight(), 0.0f, 1.0f);
}

const BottleShape& StandardBottleShape() {
    static const BottleShape shape;
    return shape;
}

PourTables AuthorPourTables(const BottleShape& shape) {
    PourTables tables;
    const float fullArea = shape.AreaBelow(shape.fullLevel);
    for (int layers = 0; layers <= kBottleCapacity; ++layers) {
        // Layers have equal areas, not equal heights: the rounded bottom is narrower, so the first
        // layer stands taller than one between the straight walls.
        tables.fillamounts[layers] =
            layers == 0 ? 0.0f : shape.FillForArea(fullArea * layers / kBottleCapacity);
    }
    // The tilt at which only `left` layers stay below the lip.
    for (int index = 0; index < kBottleCapacity; ++index) {
        // Index 0 looks for the tilt that leaves three layers, index 1 two, index 2 one.
        const float wanted = tables.fillamounts[3 - index];
        // Bisection again: while more than the wanted fill remains, the bottle must tilt further,
        // so the lower bound moves up.
        float lo = 0.0f, hi = 90.0f;
        for (int i = 0; i < 40; ++i) {
            const float mid = 0.5f * (lo + hi);
            (FillAtTilt(shape, mid) > wanted ? lo : hi) = mid;
        }
        // The last entry is set to exactly 90 because emptying the bottle means laying it flat.
        tables.rotationValues[index] = index == 3 ? 90.0f : 0.5f * (lo + hi);
    }
    std::vector<Curve::Key> sarm, fill;
    float lastSarm = 1.0f;
    for (int step = 0; step <= 36; ++step) {
        const float tilt = 2.5f * static_cast<float>(step);
        const SpillState spill = SpillAt(shape, tilt);
        const float f = shape.FillForArea(spill.area);
        // Near 90 degrees the fill and the lip height both go to zero; hold the last ratio.
        if (f > 0.02f) {
            // Chosen so that fill times inner height times this ratio equals the lip's height
            // above the lowest point; the drawn surface then meets the lip while pouring.
            lastSarm = spill.lipHeight / (shape.innerHeight() * f);
        }
        // Tilts are stored negated, so the curves run from -90 to 0.
        fill.push_back({-tilt, f});
        sarm.push_back({-tilt, lastSarm});
    }
    // Keys in ascending time: the most negative tilt first.
    std::reverse(fill.begin(), fill.end());
    std::reverse(sarm.begin(), sarm.end());
    tables.ScaleAndRotationMultiplierCureve = Curve(std::move(sarm));
    tables.FillAmountCurve = Curve(std::move(fill));
    // Quick while the liquid has not reached the lip, slower while it pours.
    tables.RotationSpeedMultiplaier =
        Curve({{-90.0f, 0.75f}, {-60.0f, 0.85f}, {-40.0f, 1.3f}, {-20.0f, 2.0f}, {0.0f, 2.4f}});
    return tables;
}

const PourTables& StandardPourTables() {
    // Built on the first call and then shared, as the nested searches are too costly to repeat for
    // each bottle.
    static const PourTables tables = AuthorPourTables(StandardBottleShape());
    return tables;
}

std::vector<glm::vec2> ClipToBand(const std::vector<glm::vec2>& convex, float lower, float upper) {
    // Walks the edges and keeps the corners on the wanted side, adding a point where an edge
    // crosses the limit. Corners exactly on the limit count as inside.
    auto clip = [](const std::vector<glm::vec2>& in, float limit, bool keepBelow) {
        std::vector<glm::vec2> out;
        const size_t n = in.size();
        for (size_t i = 0; i < n; ++i) {
            const glm::vec2& a = in[i];
            const glm::vec2& b = in[(i + 1) % n];
            const bool aIn = keepBelow ? a.y <= limit : a.y >= limit;
            const bool bIn = keepBelow ? b.y <= limit : b.y >= limit;
            if (aIn) {
                out.push_back(a);
            }
            if (aIn != bIn) {
                // No division by zero: one end is inside and the other is not, so their heights
                // differ. From (0, 0) to (2, 4) with limit 1, t is 0.25 and the new point is (0.5,
                // 1).
                const float t = (limit - a.y) / (b.y - a.y);
                out.push_back({a.x + (b.x - a.x) * t, limit});
            }
        }
        return out;
    };
    // A layer wholly above the liquid's surface arrives with its limits reversed and gives an
    // empty band.
    if (upper <= lower) {
        return {};
    }
    std::vector<glm::vec2> below = clip(convex, upper, true);
    if (below.size() < 3) {
        return {};
    }
    std::vector<glm::vec2> band = clip(below, lower, false);
    return band.size() < 3 ? std::vector<glm::vec2>{} : band;
}

float PolygonArea(const std::vector<glm::vec2>& polygon) noexcept {
    float twice = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        // Sums signed cross products along the edges; the absolute value at the end makes the
        // winding direction irrelevant. An empty polygon gives 0.
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

LiquidBands ComputeLiquidBands(const std::vector<glm::vec2>& outlineWorld, const BottleShape& shape,
                               const std::array<float, kBottleCapacity + 1>& levels,
                               float fillAmount, float sarm) {
    LiquidBands out;
    out.lowestY = std::numeric_limits<float>::max();
    for (const glm::vec2& p : outlineWorld) {
        out.lowestY = std::min(out.lowestY, p.y);
    }
    // Turns fill fractions into world heights; sarm corrects them for the tilt.
    const float scale = shape.innerHeight() * sarm;
    out.surfaceY = out.lowestY + fillAmount * scale;
    for (int i = 0; i < kBottleCapacity; ++i) {
        // The bottom layer has no lower limit, so rounding cannot leave a gap at the lowest point.
        const float lower = i == 0 ? -1e9f : out.lowestY + levels[i] * scale;
        // The surface caps each layer. With scale 2, lowest point 0 and fill 0.6 the surface is at
        // 1.2, so a layer between levels 0.5 and 0.75 spans 1.0 to 1.2 instead of 1.5. The top
        // layer ends at the surface itself.
        const float upper = i + 1 < kBottleCapacity
                                ? std::min(out.surfaceY, out.lowestY + levels[i + 1] * scale)
                                : out.surfaceY;
        out.bands[i] = ClipToBand(outlineWorld, lower, upper);
    }
    return out;
}

}  // namespace watersort
