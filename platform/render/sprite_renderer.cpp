/*
 * Turns one sprite into draw commands. Record builds a map from sprite-local points to target
 * pixels, settles colours and outline in pixels, and drops sprites that would show nothing. It
 * then picks a form: a single Rect or Ellipse command where the sprite's axes stay square on
 * screen, otherwise a projected polygon or a set of icon commands. Commands are appended to the
 * caller's list, and those already there stay untouched.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"
#include "platform/render/icon_painter.h"
#include "platform/render/path_points.h"

namespace platform {
namespace {

// Divided by the sprite's pixels per unit before use, so curves stay equally smooth on screen at
// any zoom.
constexpr float kTolerancePixels = 0.25f;

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Maps sprite-local points (world-sized, offset and flips applied) to target pixels: an affine
// map for orthographic views, a per-point projection for perspective ones.
struct LocalToScreen {
    const CameraView& view;
    glm::vec3 origin, ax, ay;
    bool affine = true;
    glm::vec2 s0{0.0f}, ex{0.0f}, ey{0.0f};
    float pixelsPerUnit = 1.0f;
    // Mutable because the const call operator sets it. Once set it stays set, so a single point in
    // front of the near plane condemns the whole shape.
    mutable bool behindCamera = false;

    glm::vec2 operator()(glm::vec2 p) const {
        if (affine) {
            return s0 + ex * p.x + ey * p.y;
        }
        const glm::vec3 s = view.WorldToScreen(origin + ax * p.x + ay * p.y);
        behindCamera = behindCamera || s.z < view.lens().nearClip;
        return {s.x, s.y};
    }
};

struct Style {
    Color fill;
    std::optional<Color> bottom;
    float outlinePixels = 0.0f;
    Color outline;
    bool filled = true;
};

void ApplyStyle(DrawCommand& cmd, const Style& style) {
    cmd.color = style.fill;
    cmd.bottomColor = style.bottom;
    cmd.outlineWidth = style.outlinePixels;
    cmd.outlineColor = style.outline;
    cmd.filled = style.filled;
}

}  // namespace

void SpriteRenderer::Record(const CameraView& view, DrawList& out) const {
    const SceneObject& o = object();
    const glm::vec3 origin = o.TransformPoint({0.0f, 0.0f, 0.0f});
    // Subtracting the origin removes the translation, leaving the object's local x and y axes with
    // their rotation and scale.
    LocalToScreen toScreen{view, origin, o.TransformPoint({1.0f, 0.0f, 0.0f}) - origin,
                           o.TransformPoint({0.0f, 1.0f, 0.0f}) - origin};
    const glm::vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    if (view.perspective()) {
        toScreen.affine = false;
        const float depth = view.ToCamera(origin).z;
        // Judged by the object's origin alone; single points are checked later, as they are
        // projected.
        if (depth < view.lens().nearClip) {
            return;
        }
        // The root of the area that the two axes span is their mean scale: an object scaled 2 by 8
        // gives 4.
        const float worldPerLocal = std::sqrt(glm::length(glm::cross(toScreen.ax, toScreen.ay)));
        toScreen.pixelsPerUnit = view.PixelsPerUnit(depth) * worldPerLocal;
    } else {
        toScreen.s0 = glm::vec2(view.WorldToScreen(origin));
        // An orthographic view is affine, so two projected differences describe it fully and later
        // points need no camera call.
        toScreen.ex = glm::vec2(view.WorldToScreen(origin + toScreen.ax)) - toScreen.s0;
        toScreen.ey = glm::vec2(view.WorldToScreen(origin + toScreen.ay)) - toScreen.s0;
        toScreen.pixelsPerUnit = std::sqrt(std::abs(Cross(toScreen.ex, toScreen.ey)));
    }
    const float ppu = toScreen.pixelsPerUnit;
    // A collapsed sprite has no area to show, and the tolerance below divides by this value.
    if (ppu <= 1e-6f) {
        return;
    }

    Style style{Tinted(color), bottomColor ? std::optional(Tinted(*bottomColor)) : std::nullopt,
                outlineWidth * ppu, outlineColor, filled};
    // A highlight's width is already in pixels, so it does not grow with zoom. It replaces the
    // sprite's own outline and must come before the next test, since it can make an unfilled
    // sprite visible.
    if (const auto& h = highlight(); h && h->outlineWidth > 0.0f) {
        style.outlinePixels = h->outlineWidth;
        style.outline = h->outlineColor;
    }
    if (!style.filled && style.outlinePixels <= 0.0f) {
        return;
    }

    // Skip sprites wholly off the target (a generous circle around the shape).
    float reach = 0.5f * (std::abs(size.x) + std::abs(size.y));
    if (shape == SpriteShape::Polygon) {
        reach = 0.0f;
        for (glm::vec2 p : points) {
            reach = std::max(reach, glm::length(p));
        }
    }
    // The offset is not flipped: flips mirror the shape about its own centre, not about the
    // object.
    const glm::vec2 centre = toScreen(offset);
    const float reachPixels =
        (reach + glm::length(offset)) * ppu * 1.5f + style.outlinePixels + 2.0f;
    const glm::vec2 target = view.targetSize();
    // Affine views only, as one scale cannot bound a shape whose size varies with depth.
    if (toScreen.affine &&
        (centre.x + reachPixels < 0.0f || centre.y + reachPixels < 0.0f ||
         centre.x - reachPixels > target.x || centre.y - reachPixels > target.y)) {
        return;
    }

    const glm::vec2 ex = toScreen.ex * flip.x;
    const glm::vec2 ey = toScreen.ey * flip.y;
    const bool rectangular = shape == SpriteShape::Rectangle || shape == SpriteShape::Ellipse ||
                             shape == SpriteShape::Capsule;
    const float lx = glm::length(ex);
    const float ly = glm::length(ey);
    // Rect and Ellipse commands can turn but not skew. The test lets the axes stray from a right
    // angle by a cosine of 0.001, about 0.06 degrees.
    if (toScreen.affine && rectangular && std::abs(glm::dot(ex, ey)) <= 1e-3f * lx * ly) {
        DrawCommand cmd;
        cmd.kind = shape == SpriteShape::Ellipse ? DrawKind::Ellipse : DrawKind::Rect;
        cmd.center = centre;
        cmd.size = {std::abs(size.x) * lx, std::abs(size.y) * ly};
        const float angle = std::atan2(ex.y, ex.x);
        cmd.rotationDegrees = angle * 180.0f / std::numbers::pi_v<float>;
        if (shape == SpriteShape::Rectangle) {
            // The smaller axis scale keeps corners circular when the object is stretched unevenly.
            cmd.cornerRadius = cornerRadius * std::min(lx, ly);
        } else if (shape == SpriteShape::Capsule) {
            // Half the shorter side makes each end a semicircle.
            cmd.cornerRadius = 0.5f * std::min(cmd.size.x, cmd.size.y);
        }
        ApplyStyle(cmd, style);
        // The command's own "down" must match the sprite's (-y) for the gradient to run the
        // right way; a mirrored or upturned sprite swaps its ends instead.
        const glm::vec2 commandDown{-std::sin(angle), std::cos(angle)};
        // For example, flipX on an upright sprite points ex left, so the angle is 180 degrees and
        // the command's down points up the screen. The sprite's base is still at the bottom, so
        // the two colours trade places.
        if (cmd.bottomColor && glm::dot(-ey, commandDown) < 0.0f) {
            std::swap(cmd.color, *cmd.bottomColor);
        }
        out.Add(std::move(cmd));
        return;
    }

    // A quarter pixel in local units: at 50 pixels per unit, 0.005.
    const float tolerance = kTolerancePixels / ppu;
    auto place = [&](glm::vec2 local) { return toScreen(offset + local * flip); };
    auto addPolygon = [&](const std::vector<glm::vec2>& local, const Style& s) {
        std::vector<glm::vec2> screen;
        screen.reserve(local.size());
        for (glm::vec2 p : local) {
            screen.push_back(place(p));
        }
        // Tested only after every point is placed, because placing them is what sets the flag.
        if (toScreen.behindCamera) {
            return;
        }
        DrawCommand cmd;
        cmd.kind = DrawKind::Polygon;
        cmd.points = std::move(screen);
        ApplyStyle(cmd, s);
        out.Add(std::move(cmd));
    };

    std::vector<glm::vec2> local;
    switch (shape) {
        case SpriteShape::Rectangle:
            AppendRoundedRect(local, size, cornerRadius, tolerance);
            addPolygon(local, style);
            return;
        case SpriteShape::Capsule:
            AppendRoundedRect(local, size, 0.5f * std::min(std::abs(size.x), std::abs(size.y)),
                              tolerance);
            addPolygon(local, style);
            return;
        case SpriteShape::Ellipse:
            AppendEllipse(local, size, tolerance);
            addPolygon(local, style);
            return;
        case SpriteShape::Polygon:
            // Points are used unscaled by size, though offset and flips still apply.
            addPolygon(points, style);
            return;
        case SpriteShape::Icon:
            break;
    }
    // Icons: the unit box stretched to size; a sprite without fill draws nothing of an icon.
    if (!style.filled) {
        return;
    }
    // Icon commands go straight into the list, before it is known whether a point fell behind the
    // near plane. This count marks where to cut back to.
    const size_t first = out.commands().size();
    const IconStyle iconStyle{style.fill, style.bottom, style.outlinePixels, style.outline};
    // The callback stretches the unit box to size and then places it like any other shape. The
    // length passed is the shorter side in pixels: size 2 x 3 at 50 pixels per unit gives 100.
    RecordIcon(
        out, icon, [&](glm::vec2 p) { return place(p * size); },
        std::min(std::abs(size.x), std::abs(size.y)) * ppu, iconStyle);
    if (toScreen.behindCamera) {
        out.commands().resize(first);
    }
}

}  // namespace platform
