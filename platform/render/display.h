#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/image_store.h"
#include "platform/render/rasterizer.h"
#include "platform/render/sdl_handles.h"

namespace platform {

struct WindowSettings {
    std::string title = "Compendium";
    bool vsync = true;
    // Initial window size as a multiple of the logical screen.
    float scale = 1.0f;
};

// Where frames become pixels: a resizable window (an accelerated SDL renderer with vsync,
// falling back to SDL's software renderer) or, headless, an offscreen software surface that
// needs no display server and no GPU. Both draw through the same Rasterizer. The logical screen
// (Screen) is letterboxed into the window, and mouse coordinates reported by SDL are in
// logical pixels. An orientation switch is followed on the next frame.
class Display {
  public:
    struct Opening {
        std::unique_ptr<Display> display;
        std::string error;  // why display is null
    };

    // Fails (never crashes) where no window can be made, e.g. without a display server.
    [[nodiscard]] static Opening OpenWindow(const WindowSettings& settings = {});
    [[nodiscard]] static Opening OpenHeadless();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] bool headless() const noexcept { return !window_; }
    [[nodiscard]] glm::ivec2 logicalSize() const noexcept { return logicalSize_; }
    [[nodiscard]] SDL_Window* window() const noexcept { return window_.get(); }

    // Matches the logical size to Screen (after an orientation switch): a new surface, or a
    // new logical size with the window turned to match.
    void SyncToScreen();
    // Rasterises one frame (black letterbox, then the commands) and shows it.
    void Present(const DrawList& frame, ImageStore* images);

    // What the logical screen shows now, at logical size.
    [[nodiscard]] SurfacePtr Capture();
    // Writes Capture() as a PNG; answers the error on failure.
    [[nodiscard]] std::optional<std::string> Screenshot(const std::string& path);
    // One pixel of the headless surface (transparent outside it, or for a window).
    [[nodiscard]] Color PixelAt(int x, int y) const;

    [[nodiscard]] TextCache& textCache() noexcept { return rasterizer_->textCache(); }
    [[nodiscard]] const Rasterizer::Stats& stats() const noexcept { return rasterizer_->stats(); }

  private:
    Display() = default;
    bool MakeSurface(glm::ivec2 size, std::string& error);

    WindowPtr window_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<Rasterizer> rasterizer_;
    glm::ivec2 logicalSize_{0};
    bool videoStarted_ = false;
    // A window's last frame, re-rasterised offscreen for captures (its back buffer is gone
    // once presented).
    DrawList lastFrame_;
    ImageStore* lastImages_ = nullptr;
};

}  // namespace platform
