#pragma once

#include <optional>
#include <string>

#include "platform/ui/ui_graphic.h"

namespace platform {

enum class UiShape {
    Rect,
    RoundedRect,  // corners of cornerRadius
    Circle,       // the ellipse inscribed in the rectangle
    Icon,         // a named icon the renderer draws (iconName)
    Picture,      // an image registered with the renderer (pictureId)
};

enum class UiFillMethod {
    None,
    Horizontal,  // the shape cut to the filled part of its width
    Vertical,    // the shape cut to the filled part of its height
    Radial,      // a pie of fillAmount turns
};

// Where filling starts. Horizontal fills use Left or Right (anything else: Left); vertical
// ones Bottom or Top (anything else: Bottom); radial ones start at any of the four.
enum class UiFillOrigin { Left, Right, Bottom, Top };

// A filled shape. Lengths (cornerRadius, outlineWidth) are in canvas units.
class UiImage final : public UiGraphic {
  public:
    UiShape shape = UiShape::Rect;
    float cornerRadius = 0.0f;
    std::string iconName;
    int pictureId = -1;
    // A vertical gradient from color at the top to this at the bottom.
    std::optional<Color> gradientBottom;
    float outlineWidth = 0.0f;  // > 0 draws an outline inside the edge
    Color outlineColor = Color::Black();
    UiFillMethod fillMethod = UiFillMethod::None;
    UiFillOrigin fillOrigin = UiFillOrigin::Bottom;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;

  protected:
    void OnPaint(const UiPaintContext& context) const override;

  private:
    [[nodiscard]] DrawCommand ShapeCommand(const UiPaintContext& context) const;
};

}  // namespace platform
