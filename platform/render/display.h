#pragma once

#include <cstdint>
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

// Where frames become pixels: a resizable window or, headless, an offscreen software surface
// that needs no display server and no GPU. A window draws through an accelerated SDL renderer
// with vsync; where none exists, our own filler draws into a surface that is streamed to the
// window as one texture. The logical screen (Screen) is letterboxed into the window, and mouse
// coordinates reported by SDL are in logical pixels. An orientation switch is followed on the
// next frame.
//
// A frame equal to the last one (same commands, same pictures) is neither rasterised nor shown
// again, unless Invalidate() was called. Headless, a changed frame is only recorded: it is
// rasterised when its pixels are read (Capture, Screenshot, PixelAt).
class Display {
  public:
    struct Opening {
        std::unique_ptr<Display> display;
        std::string error;  // why display is null
    };
    enum class Rasterization {
        OnDemand,    // as above
        EveryFrame,  // every frame is drawn at once, changed or not: to time the rasteriser
    };
    struct FrameCounts {
        int64_t presented = 0;   // frames handed to Present
        int64_t unchanged = 0;   // of those, equal to the frame before
        int64_t rasterized = 0;  // frames turned into pixels
        int64_t shown = 0;       // frames put on the window
    };

    // Fails (never crashes) where no window can be made, e.g. without a display server.
    [[nodiscard]] static Opening OpenWindow(const WindowSettings& settings = {});
    [[nodiscard]] static Opening OpenHeadless();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] bool headless() const noexcept { return !window_; }
    // A window drawn by our filler, for want of an accelerated renderer.
    [[nodiscard]] bool softwareWindow() const noexcept { return window_ && surface_; }
    [[nodiscard]] glm::ivec2 logicalSize() const noexcept { return logicalSize_; }
    [[nodiscard]] SDL_Window* window() const noexcept { return window_.get(); }

    void SetRasterization(Rasterization rasterization) noexcept { rasterization_ = rasterization; }
    // Matches the logical size to Screen (after an orientation switch): a new surface, or a
    // new logical size with the window turned to match.
    void SyncToScreen();
    // The next frame is drawn and shown even if it did not change: the window was exposed or
    // resized, and what it showed is gone.
    void Invalidate() noexcept { invalid_ = true; }
    // Takes one frame (black letterbox, then the commands); see the class comment for when it
    // is drawn. images must outlive the frame's drawing.
    void Present(const DrawList& frame, ImageStore* images);
    // Draws a taken frame that is not drawn yet, while what it shows still exists: before the
    // pictures go away, or before picture imageId does.
    void Settle() { DrawPending(); }
    void DrawBeforeLosing(int imageId);

    // What the logical screen shows now, at logical size.
    [[nodiscard]] SurfacePtr Capture();
    // Writes Capture() as a PNG; answers the error on failure.
    [[nodiscard]] std::optional<std::string> Screenshot(const std::string& path);
    // One pixel of the surface (transparent outside it, or for an accelerated window).
    [[nodiscard]] Color PixelAt(int x, int y);

    [[nodiscard]] TextCache& textCache() noexcept { return rasterizer_->textCache(); }
    [[nodiscard]] const Rasterizer::Stats& stats() const noexcept { return rasterizer_->stats(); }
    [[nodiscard]] const FrameCounts& frameCounts() const noexcept { return counts_; }

  private:
    Display() = default;
    bool MakeRenderer(const WindowSettings& settings, std::string& error);
    bool MakeSurface(glm::ivec2 size, std::string& error);
    [[nodiscard]] bool SameAsLast(const DrawList& frame, const ImageStore* images) const;
    // Rasterises the recorded frame if it is not drawn yet, and shows it in a window.
    void DrawPending();
    void Show();

    WindowPtr window_;
    RendererPtr renderer_;  // the window's
    // The offscreen surface (headless, or a window without acceleration) and its renderer,
    // which draws text and pictures into it.
    SurfacePtr surface_;
    RendererPtr surfaceRenderer_;
    TexturePtr streamed_;  // the surface's copy on the window
    std::unique_ptr<Rasterizer> rasterizer_;
    glm::ivec2 logicalSize_{0};
    bool videoStarted_ = false;
    Rasterization rasterization_ = Rasterization::OnDemand;
    // The last frame taken. An accelerated window re-rasterises it offscreen for captures
    // (its back buffer is gone once shown).
    DrawList last_;
    ImageStore* lastImages_ = nullptr;
    uint64_t lastImagesRevision_ = 0;
    bool pending_ = false;  // last_ is not drawn yet
    bool invalid_ = true;   // the next frame is drawn even if equal to last_
    FrameCounts counts_;
};

}  // namespace platform
