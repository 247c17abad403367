#pragma once

#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/image_store.h"
#include "platform/render/rasterizer.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/surface_filler.h"

namespace platform {

// Rasterises recorded frames into a 540 x 960 offscreen surface as the headless display does
// (a clear only where the frame leaves gaps), with a triangle filler of the caller's choice or
// our own split over band workers:
// benchmarks time the current filler and the reference one on the very same frames.
class FrameRasteriser {
  public:
    explicit FrameRasteriser(TriangleFiller fill);
    // Our own filler, band by band on bands' threads (which must outlive this).
    explicit FrameRasteriser(BandWorkers& bands);

    void Draw(const DrawList& frame, ImageStore* images);
    [[nodiscard]] const SDL_Surface& pixels() const noexcept { return *surface_; }

  private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<Rasterizer> rasterizer_;
};

}  // namespace platform
