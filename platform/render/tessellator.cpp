/*
 * Turns each shape into an outline, offsets its points along corner mitres, and emits a solid
 * interior plus thin quads that fade to transparent. AddShape builds the outline and its outward
 * mitres, then hands them to FillOutline and OutlineBand through points_ and miters_. Lines and
 * outline bands both end in Stroke, which works on path_ and colours_. These members are scratch
 * space overwritten by the next command, so one Tessellator can't serve two threads at once.
 */
#include "platform/render/tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/render/path_points.h"
#include "platform/render/triangulate.h"

namespace platform {
namespace {

constexpr float kTolerance = 0.25f;  // pixels a curve's chord may stray from the curve
constexpr float kFeather = 0.5f;     // half the width of the anti-aliasing ramp
constexpr float kMiterLimit = 4.0f;  // longest corner offset, in multiples of the offset

// Takes the cosine and sine of the angle. With y pointing down, positive angles turn clockwise:
// (1, 0) by 90 degrees gives (0, 1).
glm::vec2 Rotate(glm::vec2 p, float c, float s) {
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Keeps red, green and blue, so a ramp towards this colour loses only opacity and doesn't darken
// on the way.
SDL_Color Transparent(SDL_Color c) {
    return {c.r, c.g, c.b, 0};
}

// Drops points closer than a hundredth of a pixel to their predecessor (and, for closed
// outlines, a last point repeating the first), keeping per-point colours in step.
void RemoveRepeats(std::vector<glm::vec2>& points, std::vector<Color>* colours, bool closed) {
    const bool perPoint = colours && colours->size() == points.size();
    size_t kept = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Measured from the last point kept, not the last one read, so a run of tiny steps still
        // advances: at x = 0, 0.004, 0.008 and 0.012 the first and last stay.
        if (kept > 0 && glm::distance(points[i], points[kept - 1]) < 0.01f) {
            continue;
        }
        points[kept] = points[i];
        if (perPoint) {
            (*colours)[kept] = (*colours)[i];
        }
        ++kept;
    }
    if (closed && kept > 1 && glm::distance(points[kept - 1], points[0]) < 0.01f) {
        --kept;
    }
    points.resize(kept);
    if (perPoint) {
        colours->resize(kept);
    }
}

// Unit normal of an edge; one heading right gives (0, 1). The points must differ, since
// normalising a zero vector gives NaN, which is why callers run RemoveRepeats first.
glm::vec2 LeftNormal(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = glm::normalize(to - from);
    return {-d.y, d.x};
}

}  // namespace

Color Tessellator::Paint::At(glm::vec2 p) const {
    if (!gradient) {
        return top;
    }
    // Projects p onto the axis: with the origin at y = 10 and length 40, a point at y = 30 gets t
    // = 0.5. Clamping matters for rim vertices, which lie half a pixel outside the shape.
    const float t = std::clamp(glm::dot(p - origin, axis) / length, 0.0f, 1.0f);
    return Color::Lerp(top, bottom, t);
}

void Tessellator::Add(const DrawCommand& c, TriangleBatch& batch) {
    switch (c.kind) {
        case DrawKind::Rect:
        case DrawKind::Ellipse:
        case DrawKind::Pie:
        case DrawKind::Polygon:
            AddShape(c, batch);
            break;
        case DrawKind::Polyline:
            AddPolyline(c, batch);
            break;
        case DrawKind::Triangles:
            // Leftover vertices that don't make a full triangle are ignored: 7 vertices give 2
            // triangles. These triangles get no anti-aliased rim.
            for (size_t i = 0; i + 2 < c.vertices.size(); i += 3) {
                const int base = static_cast<int>(batch.vertices.size());
                for (size_t k = 0; k < 3; ++k) {
                    batch.AddVertex(c.vertices[i + k].position,
                                    ToSdlColor(c.vertices[i + k].color));
                }
                batch.AddTriangle(base, base + 1, base + 2);
            }
            break;
        case DrawKind::Text:
        case DrawKind::Image:
            break;
    }
}

void Tessellator::AddShape(const DrawCommand& c, TriangleBatch& batch) {
    points_.clear();
    Cover cover = Cover::Convex;
    const float radians = c.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    Paint paint{c.color, c.bottomColor.value_or(c.color), c.bottomColor.has_value()};
    if (c.kind == DrawKind::Polygon) {
        points_.assign(c.points.begin(), c.points.end());
        // Polygon points are used as given, without center or rotation, so the gradient below runs
        // straight down from the smallest y to the largest.
        cover = IsConvex(points_) ? Cover::Convex : Cover::Any;
        if (paint.gradient && !points_.empty()) {
            auto [lo, hi] = std::minmax_element(points_.begin(), points_.end(),
                                                [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; });
            paint.origin = {0.0f, lo->y};
            // The minimum keeps Paint::At from dividing by zero when all points share one y.
            paint.length = std::max(hi->y - lo->y, 1e-3f);
        }
    } else {
        const bool partialPie = c.kind == DrawKind::Pie && std::abs(c.sweepDegrees) < 360.0f;
        if (c.kind == DrawKind::Rect) {
            AppendRoundedRect(points_, c.size, c.cornerRadius, kTolerance);
        } else if (partialPie) {
            // Pie angles: 0 is straight up, growing clockwise on the y-down screen.
            const float start = (c.startDegrees - 90.0f) * std::numbers::pi_v<float> / 180.0f;
            const float sweep = c.sweepDegrees * std::numbers::pi_v<float> / 180.0f;
            // The centre has to be the first point, because FanFromFirst fans out from index 0.
            // RemoveRepeats preserves this, as it drops a repeated last point and not the first.
            points_.push_back({0.0f, 0.0f});
            // Beyond half a turn the centre becomes an inward corner, so the outline is no longer
            // convex, though the centre still sees every point.
            cover = std::abs(c.sweepDegrees) <= 180.0f ? Cover::Convex : Cover::FanFromFirst;
            AppendArc(points_, {0.0f, 0.0f}, glm::abs(c.size) * 0.5f, start, sweep, kTolerance);
        } else {
            AppendEllipse(points_, c.size, kTolerance);
        }
        for (glm::vec2& p : points_) {
            p = c.center + Rotate(p, cs, sn);
        }
        // The gradient turns with the shape: it starts at the middle of the unrotated box's top
        // edge. A height of 40 centred at y = 100 without rotation blends from y = 80 to 120.
        paint.origin = c.center + Rotate({0.0f, -std::abs(c.size.y) * 0.5f}, cs, sn);
        paint.axis = Rotate({0.0f, 1.0f}, cs, sn);
        paint.length = std::max(std::abs(c.size.y), 1e-3f);
    }
    // Must come before ComputeMiters, which normalises every edge. Outlines left with under three
    // points or almost no area draw nothing, not even their outline.
    RemoveRepeats(points_, nullptr, true);
    if (points_.size() < 3 || std::abs(SignedArea2(points_)) < 1e-6f) {
        return;
    }
    // FillOutline and OutlineBand subtract these vectors to move inward, so they have to point
    // outward before either is called.
    ComputeMiters(points_, true, miters_);
    // Left-hand miters point outward for clockwise outlines; flip them for the other winding.
    if (SignedArea2(points_) > 0.0f) {
        for (glm::vec2& m : miters_) {
            m = -m;
        }
    }
    // A translucent fill would let the outline colour beneath show through. The width of at least
    // 1 keeps the two ramps apart: at width 1 the outer one ends 0.5 pixels inside the edge, where
    // the fill's begins.
    const bool opaqueFill =
        c.filled && c.color.a >= 1.0f && (!c.bottomColor || c.bottomColor->a >= 1.0f);
    if (opaqueFill && c.outlineWidth >= 1.0f) {
        // The outline colour over the whole shape and the fill inset on top of it: the same
        // look as a band, with fewer triangles.
        FillOutline(Paint{c.outlineColor, c.outlineColor, false}, cover, 0.0f, true, batch);
        FillOutline(paint, cover, c.outlineWidth, true, batch);
        return;
    }
    if (c.filled) {
        // Under an outline of a pixel or more the rim is hidden: fill to the band's middle.
        const float inset = c.outlineWidth >= 1.0f ? c.outlineWidth * 0.5f : 0.0f;
        FillOutline(paint, cover, inset, inset <= 0.0f, batch);
    }
    if (c.outlineWidth > 0.0f) {
        OutlineBand(c.outlineWidth, c.outlineColor, batch);
    }
}

// Emits one vertex per point without a rim, or two with one: the inner at even offsets and the
// transparent outer at odd ones. The stride passed to AddCover makes the interior use only the
// inner vertices. Colours are taken at the shifted positions, so an inset doesn't shift the
// gradient.
void Tessellator::FillOutline(const Paint& paint, Cover cover, float inset, bool feathered,
                              TriangleBatch& batch) {
    const int n = static_cast<int>(points_.size());
    const int base = static_cast<int>(batch.vertices.size());
    if (!feathered) {
        for (int i = 0; i < n; ++i) {
            const glm::vec2 p =
                points_[static_cast<size_t>(i)] - miters_[static_cast<size_t>(i)] * inset;
            batch.AddVertex(p, ToSdlColor(paint.At(p)));
        }
        AddCover(cover, base, 1, batch);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const glm::vec2 m = miters_[static_cast<size_t>(i)];
        const glm::vec2 edge = points_[static_cast<size_t>(i)] - m * inset;
        const glm::vec2 inner = edge - m * kFeather;
        const glm::vec2 outer = edge + m * kFeather;
        batch.AddVertex(inner, ToSdlColor(paint.At(inner)));
        batch.AddVertex(outer, Transparent(ToSdlColor(paint.At(outer))));
    }
    AddCover(cover, base, 2, batch);
    for (int i = 0; i < n; ++i) {
        // The last side wraps to the first point: with 4 points and base 0 it joins vertices 6, 7,
        // 1 and 0.
        const int j = (i + 1) % n;
        const int a = base + 2 * i;
        const int b = base + 2 * j;
        batch.AddQuad(a, a + 1, b + 1, b);
    }
}

// Chooses triangles from points_ and maps outline index i to batch vertex base + stride * i. The
// vertices must already be laid out in outline order, and at least three points are needed.
void Tessellator::AddCover(Cover cover, int base, int stride, TriangleBatch& batch) {
    const int n = static_cast<int>(points_.size());
    auto vertex = [&](int i) { return base + stride * i; };
    if (cover == Cover::FanFromFirst) {
        for (int i = 1; i + 1 < n; ++i) {
            batch.AddTriangle(vertex(0), vertex(i), vertex(i + 1));
        }
        return;
    }
    if (cover == Cover::Any) {
        triangles_.clear();
        Triangulate(points_, triangles_);
        for (size_t k = 0; k + 2 < triangles_.size(); k += 3) {
            batch.AddTriangle(vertex(triangles_[k]), vertex(triangles_[k + 1]),
                              vertex(triangles_[k + 2]));
        }
        return;
    }
    // Convex: walk down both sides from the topmost point, always taking the higher of the two
    // next points, so each triangle spans only a few rows.
    int top = 0;
    for (int i = 1; i < n; ++i) {
        if (points_[static_cast<size_t>(i)].y < points_[static_cast<size_t>(top)].y) {
            top = i;
        }
    }
    auto next = [n](int i) { return (i + 1) % n; };
    auto previous = [n](int i) { return (i + n - 1) % n; };
    int a = next(top);
    int b = previous(top);
    batch.AddTriangle(vertex(top), vertex(a), vertex(b));
    // a to b is always the open lower side of the part covered so far. Each step adds one point, n
    // - 2 triangles in all. For a square starting at 0 these are 0, 1, 3 and then 1, 2, 3; at the
    // last step na and nb are the same point.
    for (int remaining = n - 3; remaining > 0; --remaining) {
        const int na = next(a);
        const int nb = previous(b);
        if (points_[static_cast<size_t>(na)].y <= points_[static_cast<size_t>(nb)].y) {
            batch.AddTriangle(vertex(a), vertex(na), vertex(b));
            a = na;
        } else {
            batch.AddTriangle(vertex(a), vertex(nb), vertex(b));
            b = nb;
        }
    }
}

void Tessellator::OutlineBand(float width, const Color& color, TriangleBatch& batch) {
    // A closed stroke whose outer side runs along the edge.
    path_.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        // Half the width inward, so a 4-pixel band is centred 2 pixels inside and covers 0 to 4
        // pixels from the edge.
        path_[i] = points_[i] - miters_[i] * (width * 0.5f);
    }
    colours_.assign(1, color);
    Stroke(width, true, false, batch);
}

void Tessellator::AddPolyline(const DrawCommand& c, TriangleBatch& batch) {
    path_.assign(c.points.begin(), c.points.end());
    // Per-point colours count only when there is exactly one for each point; otherwise the whole
    // line takes the command's colour.
    if (c.pointColors.size() == c.points.size() && !c.points.empty()) {
        colours_.assign(c.pointColors.begin(), c.pointColors.end());
    } else {
        colours_.assign(1, c.color);
    }
    Stroke(c.lineWidth, c.closed, c.roundCaps, batch);
}

// Lays four vertices across the line at every point (transparent, solid, solid, transparent) and
// joins neighbouring rows with quads. It edits path_ and colours_ in place, so callers fill both
// first.
void Tessellator::Stroke(float width, bool closed, bool roundCaps, TriangleBatch& batch) {
    RemoveRepeats(path_, &colours_, closed);
    const size_t n = path_.size();
    if (n < 2) {
        return;
    }
    // Two points can't enclose anything, so they're drawn as an open line and may get round caps.
    closed = closed && n >= 3;
    // Lines thinner than a pixel draw one pixel wide at proportionally lower opacity.
    const float alphaScale = width < 1.0f ? std::max(width, 0.0f) : 1.0f;
    // Width 3 gives core 1 and rim 2: two solid pixels plus two one-pixel ramps. Width 0.25 gives
    // core 0 and rim 1, a ridge at a quarter of the opacity.
    const float half = std::max(width * 0.5f, kFeather);
    const float core = half - kFeather;
    const float rim = half + kFeather;
    ComputeMiters(path_, closed, pathMiters_);

    const int base = static_cast<int>(batch.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        Color colour = colours_.size() == n ? colours_[i] : colours_[0];
        colour.a *= alphaScale;
        const SDL_Color solid = ToSdlColor(colour);
        const glm::vec2 p = path_[i];
        const glm::vec2 m = pathMiters_[i];
        batch.AddVertex(p + m * rim, Transparent(solid));
        batch.AddVertex(p + m * core, solid);
        batch.AddVertex(p - m * core, solid);
        batch.AddVertex(p - m * rim, Transparent(solid));
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        const int a = base + static_cast<int>(4 * s);
        const int b = base + static_cast<int>(4 * ((s + 1) % n));
        batch.AddQuad(a, a + 1, b + 1, b);
        // With core 0 both solid vertices coincide and the middle quad would have no area.
        if (core > 0.0f) {
            batch.AddQuad(a + 1, a + 2, b + 2, b + 1);
        }
        batch.AddQuad(a + 2, a + 3, b + 3, b + 2);
    }
    if (!closed && roundCaps) {
        // Copied by value because RoundCap appends to the same vertex vector, which may
        // reallocate. Offset 1 is a solid vertex, its alpha already scaled for thin lines.
        const SDL_Color first = batch.vertices[static_cast<size_t>(base + 1)].color;
        const SDL_Color last = batch.vertices[static_cast<size_t>(base + 4 * (n - 1) + 1)].color;
        RoundCap(path_[0], glm::normalize(path_[0] - path_[1]), pathMiters_[0], core, rim, first,
                 batch);
        RoundCap(path_[n - 1], glm::normalize(path_[n - 1] - path_[n - 2]), pathMiters_[n - 1],
                 core, rim, last, batch);
    }
}

void Tessellator::RoundCap(glm::vec2 p, glm::vec2 back, glm::vec2 normal, float core, float rim,
                           SDL_Color color, TriangleBatch& batch) {
    // Half circle from +normal over `back` to -normal; its ends meet the stroke's own vertices.
    const float turn = (normal.x * back.y - normal.y * back.x) >= 0.0f ? 1.0f : -1.0f;
    // At least two steps, since a single one would join the two ends straight across and leave the
    // cap flat.
    const int steps = std::max(ArcSegments(rim, std::numbers::pi_v<float>, kTolerance), 2);
    const int center = batch.AddVertex(p, color);
    int previousCore = -1;
    int previousRim = -1;
    for (int k = 0; k <= steps; ++k) {
        const float a =
            turn * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(steps);
        const glm::vec2 dir = Rotate(normal, std::cos(a), std::sin(a));
        const int coreVertex = batch.AddVertex(p + dir * core, color);
        const int rimVertex = batch.AddVertex(p + dir * rim, Transparent(color));
        if (k > 0) {
            // With core 0 the inner vertices all sit on p, so only the fading quads have area.
            if (core > 0.0f) {
                batch.AddTriangle(center, previousCore, coreVertex);
            }
            batch.AddQuad(previousCore, previousRim, rimVertex, coreVertex);
        }
        previousCore = coreVertex;
        previousRim = rimVertex;
    }
}

void Tessellator::ComputeMiters(const std::vector<glm::vec2>& points, bool closed,
                                std::vector<glm::vec2>& miters) {
    // Left-hand offsets of unit distance from each edge, meeting at corners (mitre joins).
    const size_t n = points.size();
    miters.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrevious = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        // On open paths these wrap to the far end for the first and last point, but hasPrevious
        // and hasNext keep the wrapped value out of the result.
        const glm::vec2 before = points[(i + n - 1) % n];
        const glm::vec2 after = points[(i + 1) % n];
        const glm::vec2 n1 =
            hasPrevious ? LeftNormal(before, points[i]) : LeftNormal(points[i], after);
        const glm::vec2 n2 = hasNext ? LeftNormal(points[i], after) : n1;
        const float denominator = 1.0f + glm::dot(n1, n2);
        // Dividing by 1 + n1·n2 puts the corner at distance 1 from both edges: normals (0, 1) and
        // (-1, 0) give (-1, 1). When the path doubles straight back the divisor nears zero, so the
        // first normal is used alone.
        glm::vec2 m = denominator < 1e-3f ? n1 : (n1 + n2) / denominator;
        const float length = glm::length(m);
        // The length equals sqrt(2 / denominator), so the limit of 4 applies below 0.125, at
        // corners sharper than about 29 degrees. Without it their tips would shoot far out.
        if (length > kMiterLimit) {
            m *= kMiterLimit / length;
        }
        miters[i] = m;
    }
}

}  // namespace platform
