#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>

#include "platform/render/sdl_handles.h"
#include "platform/render/text_layout.h"

namespace platform {

// Rendered text for one SDL renderer. Each line is rendered once by SDL_ttf (blended, white on
// transparent) and kept as a texture that draws in any colour and opacity; a line is rendered
// again only when its text, size or weight changes. Entries unused for a while are dropped.
class TextCache {
  public:
    struct Line {
        SurfacePtr pixels;   // white glyphs with coverage in alpha
        TexturePtr texture;  // made from pixels on first use with an SDL renderer
        int width = 0;
        int height = 0;
        int64_t lastUsedFrame = 0;
    };

    // Frames an entry survives without being used.
    static constexpr int64_t kKeepFrames = 300;

    TextCache() = default;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Marks the start of a frame: entries unused for kKeepFrames frames are dropped.
    void BeginFrame();

    // The lines of text in a box of wrapWidth pixels (0: no wrapping), cached like the lines.
    [[nodiscard]] const TextLayout& Layout(std::string_view text, int pixelSize, bool bold,
                                           float wrapWidth);
    // The rendered line, or nullptr for an empty line or when no font can be opened.
    [[nodiscard]] Line* RenderedLine(const std::string& line, int pixelSize, bool bold);
    // The line's texture for renderer, made on first use.
    [[nodiscard]] SDL_Texture* TextureOf(Line& line, SDL_Renderer* renderer);

    // How many lines SDL_ttf has rendered since this cache was made: a line drawn again with
    // the same text, size and weight adds nothing.
    [[nodiscard]] int64_t renderCount() const noexcept { return renderCount_; }
    [[nodiscard]] size_t lineCount() const noexcept { return lines_.size(); }
    void Clear();

  private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };
    struct CachedLayout {
        TextLayout layout;
        int64_t lastUsedFrame = 0;
    };

    std::unordered_map<Key, Line, KeyHash> lines_;
    std::unordered_map<Key, CachedLayout, KeyHash> layouts_;
    int64_t frame_ = 0;
    int64_t renderCount_ = 0;
};

}  // namespace platform
