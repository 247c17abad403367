/*
 * Turns a bottle's fill, tilt scale and layer colours into shaded triangles on screen. The setters
 * only store values; Record reads them each time it runs, so a change shows at the next recording.
 * Record takes world-space bands from CurrentBands and draws each non-empty one in order: shaded
 * body, then symbol, then surface lens. Layer colours pass through ShownLiquid only while drawing,
 * so GetColor still returns the level's own colour.
 */
#include "watersort/liquid_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene_object.h"
#include "watersort/liquid_look.h"

namespace watersort {
namespace {

// Zero-based layer of a colour property, or -1 for another name: "_C3" gives 2. The result indexes
// colours_ directly, so the accepted digits must stay within kBottleCapacity.
int LayerOf(std::string_view property) {
    if (property.size() == 3 && property[0] == '_' && property[1] == 'C' && property[2] >= '1' &&
        property[2] <= '4') {
        return property[2] - '1';
    }
    return -1;
}

// Clamped because the shading factor can exceed 1; alpha is left as it was.
platform::Color Scaled(const platform::Color& c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
            std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

platform::Color Mixed(const platform::Color& c, const platform::Color& with, float t) {
    return platform::Color::Lerp(c, with, t).WithAlpha(c.a);
}

// The layer's symbol in the middle of its band, as large as the band allows; none on a sliver
// too thin to read (a layer pouring out).
void RecordLayerSymbol(const platform::CameraView& view, const std::vector<glm::vec2>& band,
                       float z, platform::ColourSymbol symbol, platform::DrawList& out) {
    // Measured after projection, since the size limit is in pixels. Taking both minimum and
    // maximum per axis works whichever way screen y runs.
    glm::vec2 low{1e9f}, high{-1e9f};
    for (const glm::vec2& p : band) {
        const glm::vec3 s = view.WorldToScreen({p.x, p.y, z});
        low = glm::min(low, glm::vec2(s.x, s.y));
        high = glm::max(high, glm::vec2(s.x, s.y));
    }
    const glm::vec2 extent = high - low;
    // A band 60 pixels wide and 12 high gives min(30, 9.6) = 9.6, which is under the limit, so it
    // gets no symbol.
    const float size = std::min(0.5f * extent.x, 0.8f * extent.y);
    constexpr float kSmallestReadable = 10.0f;  // pixels
    if (size < kSmallestReadable) {
        return;
    }
    platform::AddColourSymbol(out, symbol, 0.5f * (low + high), size);
}

}  // namespace

LiquidRenderer::LiquidRenderer() {
    colours_.fill(platform::Color::White());
}

void LiquidRenderer::SetFloat(std::string_view property, float value) {
    if (property == "_FillAmount") {
        fillAmount_ = value;
    } else if (property == "_SARM") {
        sarm_ = value;
    }
}

void LiquidRenderer::SetColor(std::string_view property, const platform::Color& value) {
    if (const int layer = LayerOf(property); layer >= 0) {
        colours_[layer] = value;
    }
}

// An unknown name reads as 0, which can't be told from a stored 0.
float LiquidRenderer::GetFloat(std::string_view property) const {
    return property == "_FillAmount" ? fillAmount_ : property == "_SARM" ? sarm_ : 0.0f;
}

platform::Color LiquidRenderer::GetColor(std::string_view property) const {
    const int layer = LayerOf(property);
    return layer >= 0 ? colours_[layer] : platform::Color::Clear();
}

LiquidBands LiquidRenderer::CurrentBands() const {
    std::vector<glm::vec2> outline = shape->InteriorOutline();
    // The outline is placed in the world before it is cut, so the cuts stay horizontal while the
    // bottle tilts.
    for (glm::vec2& p : outline) {
        const glm::vec3 w = object().TransformPoint({p.x, p.y, 0.0f});
        p = {w.x, w.y};
    }
    return ComputeLiquidBands(outline, *shape, bandLevels, fillAmount_, sarm_);
}

void LiquidRenderer::Record(const platform::CameraView& view, platform::DrawList& out) const {
    const LiquidBands bands = CurrentBands();
    const float z = object().position().z;
    const float halfWidth = shape->innerRadius;
    // The effect sprites that are shown, by layer.
    std::array<const LiquidLayerSprite*, kBottleCapacity> surface{}, body{};
    for (const auto& child : object().children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        // Sprites with a layer out of range are skipped, as the layer indexes the arrays. If two
        // active sprites share a kind and layer, the later child wins.
        if (const auto* s = child->GetBehaviour<LiquidLayerSprite>();
            s && s->layer >= 0 && s->layer < kBottleCapacity) {
            (s->kind == LiquidLayerSprite::Kind::Surface ? surface : body)[s->layer] = s;
        }
    }
    for (int i = 0; i < kBottleCapacity; ++i) {
        const std::vector<glm::vec2>& band = bands.bands[i];
        if (band.empty()) {
            continue;
        }
        // Looked up once a band: the switch is a stored value, not free to read per vertex.
        const std::optional<platform::ColourSymbol> symbol = LiquidSymbol(colours_[i]);
        const platform::Color base = Tinted(ShownLiquid(colours_[i]));
        const platform::Color bodyTint = body[i] ? ShownLiquid(body[i]->color) : base;
        std::vector<platform::DrawVertex> vertices;
        glm::vec2 centre{0.0f};
        for (const glm::vec2& p : band) {
            centre += p;
        }
        // The mean of a convex band's corners lies inside it, so the triangles fanned out from it
        // below cover the band without overlap. Empty bands were skipped above, so the divisor is
        // not zero.
        centre /= static_cast<float>(band.size());
        // Shading across the bottle: a bright core left of centre, darker edges, as light
        // through a round glass would fall.
        auto shade = [&](glm::vec2 world) {
            // Back to the bottle's own space, so that the highlight turns with the glass instead
            // of staying fixed in the world.
            const glm::vec3 local = object().InverseTransformPoint({world.x, world.y, z});
            const float u = std::clamp(local.x / halfWidth, -1.0f, 1.0f);
            // Brightest at u = -0.25 with 1.08; the left wall (u = -1) gets about 0.92 and the
            // right wall (u = 1) about 0.64.
            const float light = 1.08f - 0.28f * (u + 0.25f) * (u + 0.25f);
            platform::Color c = Scaled(base, light);
            if (body[i]) {
                // The sheen peaks at 12 percent at u = -0.3 and fades to nothing at u = 0.7.
                c = Mixed(c, bodyTint, 0.12f * std::max(0.0f, 1.0f - std::abs(u + 0.3f)));
            }
            return c;
        };
        const glm::vec3 sc = view.WorldToScreen({centre.x, centre.y, z});
        const platform::Color centreColour = shade(centre);
        for (size_t k = 0; k < band.size(); ++k) {
            const glm::vec2 a = band[k];
            // The modulo joins the last corner to the first, closing the fan.
            const glm::vec2 b = band[(k + 1) % band.size()];
            const glm::vec3 sa = view.WorldToScreen({a.x, a.y, z});
            const glm::vec3 sb = view.WorldToScreen({b.x, b.y, z});
            vertices.push_back({{sc.x, sc.y}, centreColour});
            vertices.push_back({{sa.x, sa.y}, shade(a)});
            vertices.push_back({{sb.x, sb.y}, shade(b)});
        }
        out.AddTriangles(std::move(vertices));
        if (symbol) {
            RecordLayerSymbol(view, band, z, *symbol, out);
        }
        // The surface sprite: a light lens along the top of the top layer.
        if (surface[i]) {
            // The layer's upper boundary, or the liquid surface where that is lower. With lowestY
            // 0, inner height 1.12, scale 1 and a next level of 0.5, the boundary is 0.56; a
            // surface at 0.70 leaves top at 0.56, and one at 0.40 brings it down to 0.40.
            const float top =
                std::min(bands.surfaceY,
                         i + 1 < kBottleCapacity
                             ? bands.lowestY + bandLevels[i + 1] * shape->innerHeight() * sarm_
                             : bands.surfaceY);
            // Keeps the strip 0.035 units deep under the top; the upper limit is loose because the
            // band already ends there.
            const std::vector<glm::vec2> lens = ClipToBand(band, top - 0.035f, top + 1.0f);
            if (lens.size() >= 3) {
                std::vector<glm::vec2> points;
                for (const glm::vec2& p : lens) {
                    const glm::vec3 s = view.WorldToScreen({p.x, p.y, z});
                    points.push_back({s.x, s.y});
                }
                // A symbol is present only in colour-blind mode. The sprite's own colour is then
                // replaced by one derived from the shown palette colour, so the lens matches the
                // layer beneath.
                const platform::Color lensColour =
                    symbol ? HalfSaturation(ShownLiquid(colours_[i])) : surface[i]->color;
                out.FillPolygon(std::move(points), Tinted(lensColour));
            }
        }
    }
}

// For example (1.0, 0.4, 0.2) becomes (1.0, 0.7, 0.6): the maximum stays and the saturation drops
// from 0.8 to 0.4.
platform::Color HalfSaturation(const platform::Color& c) {
    const float maxC = std::max({c.r, c.g, c.b});
    // Halving the saturation at the same value moves each channel halfway to the maximum.
    return {c.r + (maxC - c.r) * 0.5f, c.g + (maxC - c.g) * 0.5f, c.b + (maxC - c.b) * 0.5f, c.a};
}

}  // namespace watersort
