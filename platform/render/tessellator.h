#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/triangle_batch.h"

namespace platform {

// Turns shape commands into triangles. Edges are anti-aliased by a one-pixel ramp of opacity
// centred on the true edge (half a pixel in, half out), so pixel-aligned edges stay exact and
// slanted or curved ones look smooth. Curves are split finely enough to stay within a quarter
// pixel. Gradients become vertex colours; outlines are bands inside the edge.
class Tessellator {
  public:
    // Appends the triangles of a Rect, Ellipse, Pie, Polygon, Polyline or Triangles command;
    // Text and Image commands add nothing.
    void Add(const DrawCommand& command, TriangleBatch& batch);

  private:
    // Fill colour at a point: flat, or a linear ramp from `top` at origin along axis.
    struct Paint {
        Color top;
        Color bottom;
        bool gradient = false;
        glm::vec2 origin{0.0f};
        glm::vec2 axis{0.0f, 1.0f};  // unit, pointing from the top colour to the bottom one
        float length = 1.0f;
        [[nodiscard]] Color At(glm::vec2 p) const;
    };

    void AddShape(const DrawCommand& c, TriangleBatch& batch);
    void AddPolyline(const DrawCommand& c, TriangleBatch& batch);
    enum class Cover {
        Convex,        // rows of thin triangles from the topmost point down (cheap to scan)
        FanFromFirst,  // every point seen from the first one (a pie wider than half a turn)
        Any,           // ear clipping
    };
    // Fills points_ (a closed outline) moved inset pixels inward, with an anti-aliased rim
    // when feathered (without one where an outline band will cover the edge).
    void FillOutline(const Paint& paint, Cover cover, float inset, bool feathered,
                     TriangleBatch& batch);
    void AddCover(Cover cover, int base, int stride, TriangleBatch& batch);
    void OutlineBand(float width, const Color& color, TriangleBatch& batch);
    // Strokes path_ with colours_ (one per point, or a single one for all).
    void Stroke(float width, bool closed, bool roundCaps, TriangleBatch& batch);
    static void ComputeMiters(const std::vector<glm::vec2>& points, bool closed,
                              std::vector<glm::vec2>& miters);
    void RoundCap(glm::vec2 p, glm::vec2 back, glm::vec2 normal, float core, float rim,
                  SDL_Color color, TriangleBatch& batch);

    std::vector<glm::vec2> points_;
    std::vector<glm::vec2> path_;
    std::vector<glm::vec2> miters_;      // outward, for points_
    std::vector<glm::vec2> pathMiters_;  // left-hand, for path_
    std::vector<Color> colours_;
    std::vector<int> triangles_;
};

}  // namespace platform
