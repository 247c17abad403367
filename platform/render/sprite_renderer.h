#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/render/icons.h"
#include "platform/render/renderer.h"

namespace platform {

enum class SpriteShape { Rectangle, Ellipse, Capsule, Polygon, Icon };

// A flat shape in its object's local xy plane, centred on the object (plus offset), sized in
// world units and carried by the object's transform: a (rounded) rectangle, an ellipse, a
// capsule, a polygon of local points, or one of the icons.
//
// Seen by an orthographic camera without skew, rectangles, ellipses and capsules record as
// Rect and Ellipse commands; everything else records as polygons and polylines of projected
// points.
class SpriteRenderer : public Renderer {
  public:
    SpriteShape shape = SpriteShape::Rectangle;
    Icon icon = Icon::Star;
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};
    float cornerRadius = 0.0f;      // Rectangle, world units
    std::vector<glm::vec2> points;  // Polygon, local units (size does not apply)
    Color color = Color::White();
    // A vertical gradient in the sprite's own frame: color at its top, bottomColor at its base.
    std::optional<Color> bottomColor;
    float outlineWidth = 0.0f;  // world units, inside the edge
    Color outlineColor = Color::Black();
    bool filled = true;  // false: the outline alone
    bool flipX = false;
    bool flipY = false;

    void Record(const CameraView& view, DrawList& out) const override;
};

}  // namespace platform
