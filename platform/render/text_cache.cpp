/*
 * Keeps text layouts and rendered lines between frames, so unchanged text is neither laid out nor
 * rasterised again. Every lookup stamps its entry with the current frame, and BeginFrame drops
 * those left idle too long. Lines are rendered in white and tinted when drawn, so the colour isn't
 * part of the key.
 */
#include "platform/render/text_cache.h"

#include <cmath>
#include <functional>

#include <SDL_ttf.h>

#include "platform/render/fonts.h"

namespace platform {

size_t TextCache::KeyHash::operator()(const Key& k) const noexcept {
    size_t h = std::hash<std::string>{}(k.text);
    h ^= static_cast<size_t>(k.pixelSize) * 0x9E3779B97F4A7C15ULL + (k.bold ? 0x51ED27ULL : 0);
    h ^= static_cast<size_t>(k.wrapWidth) * 0xC2B2AE3D27D4EB4FULL;
    return h;
}

void TextCache::BeginFrame() {
    ++frame_;
    if (frame_ % 60 != 0) {
        return;  // sweeping once a second is plenty
    }
    // Erasing destroys the entry, so pointers and references from earlier frames shouldn't be kept
    // past this call.
    std::erase_if(lines_,
                  [&](const auto& e) { return frame_ - e.second.lastUsedFrame > kKeepFrames; });
    std::erase_if(layouts_,
                  [&](const auto& e) { return frame_ - e.second.lastUsedFrame > kKeepFrames; });
}

const TextLayout& TextCache::Layout(std::string_view text, int pixelSize, bool bold,
                                    float wrapWidth) {
    // The rounded-down width is both the key and the layout's width, so 120.2 and 120.7 share one
    // layout made for 120.
    const int wrap = wrapWidth > 0.0f ? static_cast<int>(std::floor(wrapWidth)) : 0;
    Key key{std::string(text), pixelSize, bold, wrap};
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        TextLayout layout = LayoutText(text, pixelSize, bold, static_cast<float>(wrap));
        it = layouts_.emplace(std::move(key), CachedLayout{std::move(layout), 0}).first;
    }
    it->second.lastUsedFrame = frame_;
    return it->second.layout;
}

TextCache::Line* TextCache::RenderedLine(const std::string& line, int pixelSize, bool bold) {
    if (line.empty()) {
        return nullptr;
    }
    // A single line's pixels don't depend on wrapping, so the width is fixed at 0.
    Key key{line, pixelSize, bold, 0};
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        TTF_Font* font = Fonts::Get(pixelSize, bold);
        if (!font) {
            // Failures aren't stored, here or below, so the next call tries again.
            return nullptr;
        }
        SurfacePtr rendered(
            TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
        ++renderCount_;
        if (!rendered) {
            return nullptr;
        }
        // One pixel format everywhere, so the surface filler can blit it directly.
        SurfacePtr pixels(SDL_ConvertSurfaceFormat(rendered.get(), kPixelFormat, 0));
        if (!pixels) {
            return nullptr;
        }
        Line entry;
        entry.width = pixels->w;
        entry.height = pixels->h;
        entry.pixels = std::move(pixels);
        it = lines_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsedFrame = frame_;
    return &it->second;
}

SDL_Texture* TextCache::TextureOf(Line& line, SDL_Renderer* renderer) {
    // Made on first use and then reused whatever renderer is passed. SDL textures belong to the
    // renderer that created them, so switching renderers needs a Clear first.
    if (!line.texture && line.pixels) {
        line.texture.reset(SDL_CreateTextureFromSurface(renderer, line.pixels.get()));
        if (line.texture) {
            SDL_SetTextureBlendMode(line.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(line.texture.get(), SDL_ScaleModeLinear);
        }
    }
    return line.texture.get();
}

void TextCache::Clear() {
    lines_.clear();
    layouts_.clear();
}

}  // namespace platform
