/*
 * Paints a speaker icon and small skin previews from plain shapes. Each OnPaint reads its frame's
 * bounds, sizes the shapes mostly as fractions of them, passes its colours through Shade and adds
 * draw commands to the context, from back to front. The previews take their colours from the style
 * tables and the level palette, so they follow the index set by the shop cards.
 */
#include "watersort/ui_graphics.h"

#include <cmath>

#include "watersort/bottle_color_sets.h"
#include "watersort/skin_styles.h"

namespace watersort::ui {
namespace {

platform::DrawCommand Polygon(std::vector<glm::vec2> points, const platform::Color& c) {
    platform::DrawCommand cmd;
    cmd.kind = platform::DrawKind::Polygon;
    cmd.points = std::move(points);
    cmd.color = c;
    return cmd;
}

platform::DrawCommand Line(std::vector<glm::vec2> points, float width, const platform::Color& c) {
    platform::DrawCommand cmd;
    cmd.kind = platform::DrawKind::Polyline;
    cmd.points = std::move(points);
    cmd.lineWidth = width;
    cmd.color = c;
    return cmd;
}

}  // namespace

void SpeakerIcon::OnPaint(const platform::UiPaintContext& context) const {
    const platform::ScreenRect r = context.frame.Bounds();
    // The icon is drawn in the largest square that fits, centred in the frame. In a 100 by 60
    // frame s is 60 and the square starts 20 from the left; at() then maps coordinates from 0 to 1
    // into it.
    const platform::Color c = Shade(color, context);
    const float s = std::min(r.width, r.height);
    const glm::vec2 o{r.x + (r.width - s) * 0.5f, r.y + (r.height - s) * 0.5f};
    auto at = [&](float x, float y) { return glm::vec2(o.x + x * s, o.y + y * s); };
    context.Add(Polygon({at(0.08f, 0.36f), at(0.30f, 0.36f), at(0.56f, 0.12f), at(0.56f, 0.88f),
                         at(0.30f, 0.64f), at(0.08f, 0.64f)},
                        c));
    const float w = s * 0.09f;
    // Muted, the speaker gets two crossed strokes in place of the sound waves, hence the early
    // return.
    if (muted) {
        context.Add(Line({at(0.66f, 0.34f), at(0.94f, 0.66f)}, w, c));
        context.Add(Line({at(0.66f, 0.66f), at(0.94f, 0.34f)}, w, c));
        return;
    }
    for (float radius : {0.16f, 0.30f}) {
        std::vector<glm::vec2> arc;
        // Seven points from -0.66 to 0.66 radians make each arc. The larger one reaches x = 0.58 +
        // 0.30 = 0.88, which leaves room for half the line width inside the square.
        for (int i = -3; i <= 3; ++i) {
            const float a = 0.22f * static_cast<float>(i);
            arc.push_back(at(0.58f + radius * std::cos(a), 0.5f + radius * std::sin(a)));
        }
        context.Add(Line(std::move(arc), w, c));
    }
}

void SkinPreview::OnPaint(const platform::UiPaintContext& context) const {
    const platform::ScreenRect r = context.frame.Bounds();
    auto shade = [&](const platform::Color& c) { return Shade(c, context); };
    // The flag decides which table styleIndex refers to, so the same number means a different look
    // in each branch.
    if (background) {
        const BackgroundStyle& style = BackgroundStyleAt(styleIndex);
        platform::DrawCommand sky;
        sky.kind = platform::DrawKind::Rect;
        sky.center = r.center();
        sky.size = {r.width, r.height};
        sky.cornerRadius = 12.0f;
        sky.color = shade(style.top);
        sky.bottomColor = shade(style.bottom);
        context.Add(sky);
        for (int i = 0; i < 4; ++i) {
            platform::DrawCommand bubble;
            bubble.kind = platform::DrawKind::Ellipse;
            // Diameters alternate between 0.12 and 0.17 of the width, while the centres step
            // diagonally from (0.2, 0.25) to (0.8, 0.76) of the frame.
            const float d = r.width * (0.12f + 0.05f * (i % 2));
            bubble.center = {r.x + r.width * (0.2f + 0.2f * i),
                             r.y + r.height * (0.25f + 0.17f * i)};
            bubble.size = {d, d};
            // The bubbles are made stronger than in the table: an alpha of 0.10 becomes 0.25 here.
            bubble.color = shade(style.bubbles.WithAlpha(style.bubbles.a * 2.5f));
            context.Add(bubble);
        }
    } else {
        const BottleSkinStyle& style = BottleSkinStyleAt(styleIndex);
        const float w = r.width * 0.36f, h = r.height * 0.86f;
        const glm::vec2 c = r.center();
        const std::vector<platform::Color>& palette = LevelPalette();
        // These are palette indices, so LevelPalette must hold at least four colours.
        const int layers[4] = {1, 3, 2, 0};
        for (int i = 0; i < 4; ++i) {
            platform::DrawCommand band;
            band.kind = platform::DrawKind::Rect;
            const float bandH = h * 0.19f;
            // With h = 100 a band is 19 high, and the centres run from -32.5 for i = 0 to 24.5 for
            // i = 3, measured from the middle of the bottle.
            band.center = {c.x, c.y + h * 0.5f - h * 0.16f - bandH * (3 - i) - bandH * 0.5f};
            // The extra unit of height makes neighbouring bands overlap slightly, so no gap shows
            // between them.
            band.size = {w * 0.84f, bandH + 1.0f};
            band.cornerRadius = i == 0 ? w * 0.3f : 0.0f;
            band.color = shade(palette[layers[i]]);
            context.Add(band);
        }
        platform::DrawCommand glass;
        glass.kind = platform::DrawKind::Rect;
        glass.center = c;
        glass.size = {w, h};
        glass.cornerRadius = w * 0.45f;
        // Added after the bands; the tint's low alpha, 0.10 to 0.16 in the table, lets them show
        // through.
        glass.color = shade(style.glass);
        glass.outlineWidth = 3.0f;
        glass.outlineColor = shade(style.outline);
        context.Add(glass);
        platform::DrawCommand rim;
        rim.kind = platform::DrawKind::Rect;
        rim.center = {c.x, c.y - h * 0.5f + 3.0f};
        rim.size = {w * 1.2f, 8.0f};
        rim.cornerRadius = 4.0f;
        rim.color = shade(style.rim);
        context.Add(rim);
    }
    // Comes after both branches so that the veil dims either kind of preview as a whole.
    if (locked) {
        platform::DrawCommand veil;
        veil.kind = platform::DrawKind::Rect;
        veil.center = r.center();
        veil.size = {r.width, r.height};
        veil.cornerRadius = 12.0f;
        veil.color = shade(platform::Color(0.05f, 0.05f, 0.12f, 0.45f));
        context.Add(veil);
    }
}

}  // namespace watersort::ui
