#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/color.h"

namespace platform {

// A rectangle in screen pixels, origin top left, y down.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    [[nodiscard]] glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const ScreenRect&) const = default;
};

enum class DrawKind { Rect, Ellipse, Pie, Polygon, Polyline, Triangles, Text, Image };
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct DrawVertex {
    glm::vec2 position;
    Color color;
    bool operator==(const DrawVertex&) const = default;
};

// One thing to draw, in screen pixels. Recorded by sprites, meshes and the interface; the
// renderer tessellates and rasterises them in order.
struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    glm::vec2 center{0.0f};
    glm::vec2 size{0.0f};          // full width and height (Rect, Ellipse, Pie, Text, Image)
    float rotationDegrees = 0.0f;  // clockwise on screen, about center
    float cornerRadius = 0.0f;     // Rect only
    float startDegrees = 0.0f;     // Pie: 0 is straight up, sweeping clockwise
    float sweepDegrees = 360.0f;
    Color color;                       // fill (or the top colour of a gradient)
    std::optional<Color> bottomColor;  // vertical gradient from color to bottomColor
    float outlineWidth = 0.0f;         // > 0: an outline of outlineColor inside the edge
    Color outlineColor;
    bool filled = true;                // false: outline only
    std::vector<glm::vec2> points;     // Polygon (convex or simple), Polyline
    float lineWidth = 1.0f;            // Polyline
    bool closed = false;               // Polyline
    bool roundCaps = false;            // Polyline: round ends instead of cut-off ones
    std::vector<Color> pointColors;    // Polyline: one colour per point, blended between
    std::vector<DrawVertex> vertices;  // Triangles: every three vertices one triangle
    std::string text;                  // Text
    float fontSize = 24.0f;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    int imageId = -1;  // Image: an image registered with the renderer (render-once pictures)
    std::optional<ScreenRect> clip;
    // Drawn once and then moved or changed (a particle): not worth keeping its triangles for
    // the next frame.
    bool transient = false;
    // Exact: a display redraws when anything at all differs.
    bool operator==(const DrawCommand&) const = default;
};

// An ordered list of draw commands for one frame. Recording only: nothing here touches SDL.
class DrawList {
  public:
    DrawCommand& Add(DrawCommand command) {
        if (!clips_.empty() && !command.clip) {
            command.clip = clips_.back();
        }
        commands_.push_back(std::move(command));
        return commands_.back();
    }
    DrawCommand& FillRect(const ScreenRect& r, const Color& c, float cornerRadius = 0.0f) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Rect;
        cmd.center = r.center();
        cmd.size = {r.width, r.height};
        cmd.cornerRadius = cornerRadius;
        cmd.color = c;
        return Add(std::move(cmd));
    }
    DrawCommand& FillEllipse(glm::vec2 center, glm::vec2 size, const Color& c) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Ellipse;
        cmd.center = center;
        cmd.size = size;
        cmd.color = c;
        return Add(std::move(cmd));
    }
    DrawCommand& FillPie(glm::vec2 center, glm::vec2 size, float startDegrees, float sweepDegrees,
                         const Color& c) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Pie;
        cmd.center = center;
        cmd.size = size;
        cmd.startDegrees = startDegrees;
        cmd.sweepDegrees = sweepDegrees;
        cmd.color = c;
        return Add(std::move(cmd));
    }
    DrawCommand& FillPolygon(std::vector<glm::vec2> points, const Color& c) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Polygon;
        cmd.points = std::move(points);
        cmd.color = c;
        return Add(std::move(cmd));
    }
    DrawCommand& StrokePolyline(std::vector<glm::vec2> points, float width, const Color& c,
                                bool closed = false) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Polyline;
        cmd.points = std::move(points);
        cmd.lineWidth = width;
        cmd.closed = closed;
        cmd.color = c;
        return Add(std::move(cmd));
    }
    DrawCommand& AddTriangles(std::vector<DrawVertex> vertices) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Triangles;
        cmd.vertices = std::move(vertices);
        return Add(std::move(cmd));
    }
    DrawCommand& AddText(std::string text, const ScreenRect& box, float fontSize, const Color& c,
                         TextAlign align = TextAlign::Center,
                         TextVerticalAlign vertical = TextVerticalAlign::Middle) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Text;
        cmd.text = std::move(text);
        cmd.center = box.center();
        cmd.size = {box.width, box.height};
        cmd.fontSize = fontSize;
        cmd.color = c;
        cmd.align = align;
        cmd.verticalAlign = vertical;
        return Add(std::move(cmd));
    }
    DrawCommand& AddImage(int imageId, const ScreenRect& box, const Color& tint = Color::White()) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Image;
        cmd.imageId = imageId;
        cmd.center = box.center();
        cmd.size = {box.width, box.height};
        cmd.color = tint;
        return Add(std::move(cmd));
    }
    // Commands added until the matching PopClip are cut to r (intersected with outer clips).
    void PushClip(const ScreenRect& r) {
        ScreenRect clipped = r;
        if (!clips_.empty()) {
            const ScreenRect& o = clips_.back();
            const float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
            const float x1 = std::min(o.x + o.width, r.x + r.width);
            const float y1 = std::min(o.y + o.height, r.y + r.height);
            clipped = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        clips_.push_back(clipped);
    }
    void PopClip() {
        if (!clips_.empty()) {
            clips_.pop_back();
        }
    }
    void Clear() {
        commands_.clear();
        clips_.clear();
    }
    [[nodiscard]] const std::vector<DrawCommand>& commands() const noexcept { return commands_; }
    [[nodiscard]] std::vector<DrawCommand>& commands() noexcept { return commands_; }

  private:
    std::vector<DrawCommand> commands_;
    std::vector<ScreenRect> clips_;
};

}  // namespace platform
