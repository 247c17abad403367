#include "platform/ui/paint_cull.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "platform/render/text_layout.h"

namespace platform {
namespace {

// Covers antialiased edges, and the rasteriser widening clips to whole pixels.
constexpr float kEdgeMarginPixels = 2.0f;
// Strokes reach at most this many half line widths past their points (the miter limit).
constexpr float kStrokeReach = 4.0f;
// Generous bounds, in font pixels, of one glyph's advance and of one line's height.
constexpr float kGlyphReach = 2.0f;
constexpr float kLineReach = 2.0f;

struct Extent {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void Add(glm::vec2 p) {
        x0 = std::fmin(x0, p.x);
        y0 = std::fmin(y0, p.y);
        x1 = std::fmax(x1, p.x);
        y1 = std::fmax(y1, p.y);
    }
};

Extent BoxExtent(const DrawCommand& c) {
    const float radians = c.rotationDegrees * 3.14159265358979f / 180.0f;
    const float cs = std::abs(std::cos(radians)), sn = std::abs(std::sin(radians));
    const glm::vec2 half = glm::abs(c.size) * 0.5f;
    const glm::vec2 reach{half.x * cs + half.y * sn, half.x * sn + half.y * cs};
    return {c.center.x - reach.x, c.center.y - reach.y, c.center.x + reach.x, c.center.y + reach.y};
}

// Text may overflow its box: a word wider than the box keeps its line, and lines stack past the
// box's height. Bounded here by its length alone, as the renderer's font metrics are not known.
std::optional<Extent> TextExtent(const DrawCommand& c) {
    if (std::abs(c.rotationDegrees) > 0.0f) {
        return std::nullopt;  // turned about each line's own centre
    }
    const float em = static_cast<float>(FontPixelSize(c.fontSize));
    const auto breaks = std::count_if(c.text.begin(), c.text.end(),
                                      [](char ch) { return ch == ' ' || ch == '\n'; });
    const float lines = 1.0f + static_cast<float>(breaks);
    const glm::vec2 reach{
        std::abs(c.size.x) * 0.5f + static_cast<float>(c.text.size()) * kGlyphReach * em,
        std::abs(c.size.y) * 0.5f + lines * kLineReach * em};
    return Extent{c.center.x - reach.x, c.center.y - reach.y, c.center.x + reach.x,
                  c.center.y + reach.y};
}

// Screen extent of what command may touch, or nothing when it cannot be told.
std::optional<Extent> ReachOf(const DrawCommand& c) {
    Extent e;
    switch (c.kind) {
        case DrawKind::Rect:
        case DrawKind::Ellipse:
        case DrawKind::Pie:
        case DrawKind::Image:
            return BoxExtent(c);
        case DrawKind::Polygon:
            for (glm::vec2 p : c.points) {
                e.Add(p);
            }
            break;
        case DrawKind::Triangles:
            for (const DrawVertex& v : c.vertices) {
                e.Add(v.position);
            }
            break;
        case DrawKind::Polyline: {
            for (glm::vec2 p : c.points) {
                e.Add(p);
            }
            const float reach = std::abs(c.lineWidth) * 0.5f * kStrokeReach;
            e = {e.x0 - reach, e.y0 - reach, e.x1 + reach, e.y1 + reach};
            break;
        }
        case DrawKind::Text:
            return TextExtent(c);
    }
    return e;
}

}  // namespace

bool LiesOutsideClip(const DrawCommand& command, const ScreenRect& clip) {
    const std::optional<Extent> reach = ReachOf(command);
    if (!reach) {
        return false;
    }
    const float m = kEdgeMarginPixels;
    // Written so that a NaN anywhere keeps the command.
    return reach->x1 + m < clip.x || reach->x0 - m > clip.x + clip.width ||
           reach->y1 + m < clip.y || reach->y0 - m > clip.y + clip.height;
}

}  // namespace platform
