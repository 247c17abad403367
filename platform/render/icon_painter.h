#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/render/draw_list.h"
#include "platform/render/icons.h"

namespace platform {

struct IconStyle {
    Color color = Color::White();
    std::optional<Color> bottomColor;  // vertical gradient of the filled pieces
    float outlineWidth = 0.0f;         // pixels, around the filled pieces
    Color outlineColor = Color::Black();
};

// Records an icon's pieces as polygons and polylines. toScreen maps points of the unit box
// (x right, y up, -0.5..0.5) to pixels; boxPixels is the box's side in pixels, which stroke
// widths follow.
void RecordIcon(DrawList& out, Icon icon, const std::function<glm::vec2(glm::vec2)>& toScreen,
                float boxPixels, const IconStyle& style);

// An icon filling a square of side `size` pixels around center, turned clockwise by
// rotationDegrees: for buttons and badges drawn by the interface.
void AddIcon(DrawList& out, Icon icon, glm::vec2 center, float size, const IconStyle& style,
             float rotationDegrees = 0.0f);
// The same in one flat colour.
void AddIcon(DrawList& out, Icon icon, glm::vec2 center, float size, const Color& color,
             float rotationDegrees = 0.0f);

}  // namespace platform
