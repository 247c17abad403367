#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include <SDL.h>

#include "platform/render/band_workers.h"
#include "platform/render/draw_list.h"
#include "platform/render/image_store.h"
#include "platform/render/pixel_queue.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/surface_filler.h"
#include "platform/render/tessellation_cache.h"
#include "platform/render/text_cache.h"
#include "platform/render/triangle_batch.h"

namespace platform {

// Draws draw lists with one SDL renderer, in command order. Shapes are tessellated and sent in
// batches (SDL_RenderGeometry, or straight into the pixels when the renderer draws into a
// software surface); text lines come from the text cache, pictures from the image store;
// command clips become clip rectangles. Coordinates are logical pixels. On a software surface,
// the pixel work between two SDL drawings is queued and carried out at once, split into bands
// over a few threads where the rasteriser has band workers.
class Rasterizer {
  public:
    struct Stats {
        int64_t triangles = 0;
        int64_t textLines = 0;
        int64_t images = 0;
    };

    // surface: the surface the renderer draws into, for the direct pixel path (may be null);
    // fill: how that path fills triangles.
    Rasterizer(SDL_Renderer* renderer, SDL_Surface* surface, TriangleFiller fill = FillTriangles);
    // Our own filler on the direct pixel path, each band of the surface filled by one of
    // bands' threads (null: all on the calling thread). bands must outlive the rasteriser.
    // Shapes are filled from where they were tessellated, new ones tessellated on the bands'
    // threads just before they fill.
    Rasterizer(SDL_Renderer* renderer, SDL_Surface* surface, BandWorkers* bands);
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // The whole target, letterbox included.
    void Clear(const Color& color);
    // images may be null (pictures then draw nothing). Commands hidden under a later opaque
    // rectangle covering the whole target are skipped.
    void Draw(const DrawList& list, ImageStore* images);
    // Index of the last command that paints the whole target opaquely, if any: nothing before
    // it can show, and no clear is needed.
    [[nodiscard]] std::optional<size_t> LastCoveringCommand(const DrawList& list) const;

    [[nodiscard]] TextCache& textCache() noexcept { return text_; }
    [[nodiscard]] const Stats& stats() const noexcept { return stats_; }

  private:
    void Flush();
    void AddShape(size_t index, const DrawCommand& c);
    // Carries out the queued pixel work, after the SDL drawing before it.
    void RunPixelWork();
    [[nodiscard]] SDL_Rect PixelClip() const;
    void ApplyClip(const std::optional<ScreenRect>& clip);
    void DrawText(const DrawCommand& c);
    void DrawImage(const DrawCommand& c, ImageStore* images);
    SDL_Texture* TextureOfImage(int id, ImageStore::Image& image);
    [[nodiscard]] glm::vec2 TargetSize() const;
    // Lets queued SDL drawing finish before pixels are written directly.
    void SyncSdl();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    TriangleFiller fill_;
    BandWorkers* bands_ = nullptr;
    bool shapesInPlace_ = false;  // the queue refers to the cache's shapes instead of copies
    TessellationCache tessellation_;
    PixelQueue pixels_;  // the open batch collects shapes on every path
    TextCache text_;
    SDL_Rect clipRect_{0, 0, 0, 0};
    bool clipped_ = false;
    bool sdlPending_ = false;
    struct ImageTexture {
        uint64_t version = 0;
        TexturePtr texture;
    };
    std::unordered_map<int, ImageTexture> imageTextures_;
    Stats stats_;
};

// Rasterises a picture's drawing into its pixels (an offscreen surface of its size).
void RasterizeImage(ImageStore::Image& image);

}  // namespace platform
