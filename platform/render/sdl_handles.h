#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

// Owning pointers for SDL objects, freed with their SDL destroy function.
struct SdlDeleter {
    void operator()(SDL_Window* w) const noexcept { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const noexcept { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const noexcept { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const noexcept { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const noexcept { TTF_CloseFont(f); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// The pixel format of every surface and picture drawn here: 0xAARRGGBB in one 32-bit word.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

[[nodiscard]] inline SurfacePtr MakeSurface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
}

}  // namespace platform
