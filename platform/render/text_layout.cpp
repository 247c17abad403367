/*
 * Splits a string at line breaks, wraps the pieces at spaces and measures the resulting lines with
 * SDL_ttf. LayoutText opens the font and passes paragraphs to WrapParagraph, which adds lines
 * through AddLine so that lines and lineWidths stay in step. MeasureText takes the same path and
 * keeps just the size.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/fonts.h"

namespace platform {
namespace {

float WidthOf(TTF_Font* font, const std::string& line) {
    if (line.empty()) {
        return 0.0f;
    }
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return static_cast<float>(w);
}

void AddLine(TextLayout& layout, TTF_Font* font, std::string line) {
    layout.lineWidths.push_back(WidthOf(font, line));
    layout.lines.push_back(std::move(line));
}

void WrapParagraph(TextLayout& layout, TTF_Font* font, std::string_view paragraph,
                   float wrapWidth) {
    const std::string whole(paragraph);
    // Text that fits is kept as written, repeated spaces included; the wrapping below joins words
    // with single spaces.
    if (wrapWidth <= 0.0f || WidthOf(font, whole) <= wrapWidth) {
        AddLine(layout, font, whole);
        return;
    }
    std::string line;
    size_t start = 0;
    // An end at paragraph.size() sets start one past it, which ends the loop.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) {
            end = paragraph.size();
        }
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        if (word.empty()) {
            continue;
        }
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // A first word that is too wide is accepted, otherwise an empty line would be added before
        // it.
        if (!line.empty() && WidthOf(font, candidate) > wrapWidth) {
            AddLine(layout, font, std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
    }
    AddLine(layout, font, std::move(line));
}

}  // namespace

int FontPixelSize(float fontSize) noexcept {
    // 12.4 gives 12, 12.5 gives 13, and 0.2 is raised to 1.
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}

TextLayout LayoutText(std::string_view text, int pixelSize, bool bold, float wrapWidth) {
    TextLayout layout;
    TTF_Font* font = Fonts::Get(pixelSize, bold);
    if (!font || text.empty()) {
        return layout;
    }
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // Without a further break, end is npos and substr cuts the huge count at the end of text.
        WrapParagraph(layout, font, text.substr(start, end - start), wrapWidth);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // Non-empty text has produced at least one line by now, so max_element has something to point
    // at; "a\n" gives two lines, the second of width 0.
    const float widest = *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
    layout.size = {widest, layout.lineHeight * static_cast<float>(layout.lines.size())};
    return layout;
}

glm::vec2 MeasureText(std::string_view text, float fontSize, bool bold, float wrapWidth) {
    return LayoutText(text, FontPixelSize(fontSize), bold, wrapWidth).size;
}

}  // namespace platform
