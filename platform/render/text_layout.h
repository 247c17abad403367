#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

// The lines of a text as drawn at one size: explicit line breaks are kept, and words move to a
// new line where a line would grow wider than the wrap width. A single word wider than the
// wrap width keeps a line of its own.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    float lineHeight = 0.0f;  // pixels from one line's top to the next
    glm::vec2 size{0.0f};     // widest line by lines × lineHeight
};

// Font sizes are whole pixels; DrawCommand::fontSize is rounded to the nearest.
[[nodiscard]] int FontPixelSize(float fontSize) noexcept;

// wrapWidth <= 0 never wraps. Empty when no font can be opened.
[[nodiscard]] TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                                    float wrapWidth);

// Size in pixels that text takes when drawn at fontSize (for layout by the interface).
[[nodiscard]] glm::vec2 MeasureText(std::string_view text, float fontSize, bool bold = false,
                                    float wrapWidth = 0.0f);

}  // namespace platform
