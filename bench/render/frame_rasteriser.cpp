/*
 * Draws frames onto one surface kept between calls. That surface is built first because the
 * software renderer draws into it, and the rasterizer takes raw pointers to both.
 */
#include "bench/render/frame_rasteriser.h"

namespace platform {

FrameRasteriser::FrameRasteriser(TriangleFiller fill)
    : surface_(MakeSurface(540, 960)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
      rasterizer_(std::make_unique<Rasterizer>(renderer_.get(), surface_.get(), fill)) {}

FrameRasteriser::FrameRasteriser(BandWorkers& bands)
    : surface_(MakeSurface(540, 960)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
      rasterizer_(std::make_unique<Rasterizer>(renderer_.get(), surface_.get(), &bands)) {}

void FrameRasteriser::Draw(const DrawList& frame, ImageStore* images) {
    // With no covering command, pixels of the frame before would show through the gaps.
    if (!rasterizer_->LastCoveringCommand(frame)) {
        rasterizer_->Clear(Color::Black());
    }
    rasterizer_->Draw(frame, images);
}

}  // namespace platform
