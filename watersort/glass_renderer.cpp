/*
 * Draws the bottle glass and the backdrop as flat shapes added to a draw list. The glass is worked
 * out in the bottle's local units, then its points go through the object's transform and the
 * camera to the screen, so a tilted bottle needs no special case. Shapes are recorded back to
 * front: body, shine, outline, rim. The backdrop skips the transform and works in fractions of the
 * target size.
 */
#include "watersort/glass_renderer.h"

#include <cmath>

#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene_object.h"

namespace watersort {
namespace {

constexpr float kPi = 3.14159265358979f;

// The glass outline in local units, counter-clockwise from the top right.
std::vector<glm::vec2> GlassOutline(const BottleShape& s, float inset) {
    // The inset narrows the walls and the bottom arc but leaves the top and the arc's centre
    // alone, so an inset outline keeps an even gap to the glass along walls and bottom.
    const float w = s.glassHalfWidth - inset;
    const float top = s.glassHalfHeight - 0.02f;
    const float centre = -s.glassHalfHeight + s.glassHalfWidth;
    std::vector<glm::vec2> points = {{w, top}, {-w, top}};
    for (int i = 0; i <= 16; ++i) {
        // The angle runs from pi to 2 pi: step 0 is the left wall's foot at -w, step 8 the lowest
        // point, step 16 the right wall's foot at +w.
        const float a = kPi + kPi * static_cast<float>(i) / 16.0f;
        points.push_back({w * std::cos(a), centre + w * std::sin(a)});
    }
    return points;
}

}  // namespace

void GlassRenderer::Record(const platform::CameraView& view, platform::DrawList& out) const {
    const platform::SceneObject& o = object();
    auto toScreen = [&](glm::vec2 local) {
        const glm::vec3 s = view.WorldToScreen(o.TransformPoint({local.x, local.y, 0.0f}));
        return glm::vec2(s.x, s.y);
    };
    auto project = [&](const std::vector<glm::vec2>& local) {
        std::vector<glm::vec2> points;
        points.reserve(local.size());
        for (const glm::vec2& p : local) {
            points.push_back(toScreen(p));
        }
        return points;
    };
    // Stroke widths are in world units, so they are scaled by the pixels per unit at the bottle's
    // own depth. The shape pointer is used unchecked from here on and must not be null.
    const float ppu = view.PixelsPerUnit(view.ToCamera(o.position()).z);
    const std::vector<glm::vec2> outline = GlassOutline(*shape, 0.0f);
    out.FillPolygon(project(outline), Tinted(style.glass));
    // Shine: a slim strip inside the left wall, and a short one on the right.
    const float w = shape->glassHalfWidth;
    const float bottom = -shape->glassHalfHeight + w;
    // The strip's lower end is slanted, 0.04 units lower on its inner side, to follow the bottom
    // curve that starts at this height.
    out.FillPolygon(project({{-w + 0.045f, 0.46f},
                             {-w + 0.085f, 0.46f},
                             {-w + 0.085f, bottom - 0.02f},
                             {-w + 0.045f, bottom + 0.02f}}),
                    Tinted(style.highlight));
    out.FillPolygon(
        project({{w - 0.05f, 0.40f}, {w - 0.032f, 0.40f}, {w - 0.032f, 0.18f}, {w - 0.05f, 0.18f}}),
        Tinted(style.highlight.WithAlpha(style.highlight.a * 0.6f)));
    // The outline without the mouth: from the top left round the bottom to the top right.
    const std::vector<glm::vec2> edge = project(outline);
    // The outline starts top right, then top left. Dropping the first point and adding it again at
    // the end makes the line finish there, which leaves the edge between the two top corners
    // undrawn.
    std::vector<glm::vec2> open(edge.begin() + 1, edge.end());
    open.push_back(edge.front());
    out.StrokePolyline(std::move(open), style.outlineWidth * ppu, Tinted(style.outline));
    // The rim: a rounded band a little wider than the glass.
    const float top = shape->glassHalfHeight;
    // The band reaches from 0.045 below the top to 0.015 above it, so it covers the wall ends,
    // which stop 0.02 below.
    out.FillPolygon(project({{w + 0.035f, top + 0.015f},
                             {-w - 0.035f, top + 0.015f},
                             {-w - 0.035f, top - 0.045f},
                             {w + 0.035f, top - 0.045f}}),
                    Tinted(style.rim));
    out.FillPolygon(project({{w + 0.02f, top + 0.005f},
                             {-w - 0.02f, top + 0.005f},
                             {-w - 0.02f, top - 0.012f},
                             {w + 0.02f, top - 0.012f}}),
                    Tinted(platform::Color(1, 1, 1, 0.45f)));
}

void BackgroundRenderer::Record(const platform::CameraView& view, platform::DrawList& out) const {
    const BackgroundStyle& style = BackgroundStyleAt(styleIndex);
    const glm::vec2 size = view.targetSize();
    platform::DrawCommand& sky = out.FillRect({0, 0, size.x, size.y}, style.top);
    // The rectangle is filled with the top colour; setting the second colour on the returned
    // command makes it a gradient.
    sky.bottomColor = style.bottom;
    // Soft circles at fixed places, scaled to the screen: calm enough to sit behind a puzzle.
    struct Bubble {
        float x, y, r;
    };
    static constexpr Bubble kBubbles[] = {
        {0.12f, 0.18f, 0.09f}, {0.86f, 0.12f, 0.05f},  {0.72f, 0.34f, 0.12f},
        {0.20f, 0.55f, 0.06f}, {0.92f, 0.62f, 0.08f},  {0.08f, 0.82f, 0.11f},
        {0.55f, 0.90f, 0.07f}, {0.40f, 0.28f, 0.035f}, {0.64f, 0.72f, 0.04f},
    };
    for (const Bubble& b : kBubbles) {
        // The radius follows the width alone, so circles stay round on any aspect ratio: 0.09 on a
        // 1000 pixel wide view gives 90 pixels.
        const float r = b.r * size.x;
        out.FillEllipse({b.x * size.x, b.y * size.y}, {2 * r, 2 * r}, style.bubbles);
        // A glint a quarter of the circle's diameter, shifted towards the screen origin by 0.3 of
        // the radius.
        out.FillEllipse({b.x * size.x - r * 0.3f, b.y * size.y - r * 0.3f}, {r * 0.5f, r * 0.5f},
                        style.bubbles.WithAlpha(style.bubbles.a * 1.5f));
    }
}

}  // namespace watersort
