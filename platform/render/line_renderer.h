#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/render/renderer.h"

namespace platform {

// A line through points (world space, or the object's local space), of a width in world units
// measured where the line's middle point is, with an optional colour gradient from start to
// end by length along the line.
class LineRenderer : public Renderer {
  public:
    std::vector<glm::vec3> points;
    bool useWorldSpace = true;
    float width = 0.1f;
    Color color = Color::White();
    std::optional<Color> endColor;  // the colour at the last point; color at the first
    bool loop = false;              // joins the last point to the first
    bool roundCaps = false;

    void Record(const CameraView& view, DrawList& out) const override;
};

}  // namespace platform
