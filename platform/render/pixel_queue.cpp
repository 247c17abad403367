#include "platform/render/pixel_queue.h"

#include <algorithm>

namespace platform {

void PixelQueue::QueueOpen(const SDL_Rect& clip) {
    if (open().empty()) {
        return;
    }
    work_.push_back({clip, openBatch_, nullptr, 0, 0, {}});
    if (++openBatch_ == batches_.size()) {
        batches_.emplace_back();
    }
}

void PixelQueue::QueueBlit(const SDL_Rect& clip, const SDL_Surface& source, int x, int y,
                           SDL_Color tint) {
    work_.push_back({clip, kBlit, &source, x, y, tint});
}

void PixelQueue::Run(SDL_Surface& surface, TriangleFiller fill, BandWorkers* bands) {
    if (work_.empty()) {
        return;
    }
    if (!bands || bands->bands() == 1) {
        for (const Work& w : work_) {
            if (w.batch == kBlit) {
                BlitTinted(surface, w.clip, *w.source, w.x, w.y, w.tint);
            } else {
                fill(surface, w.clip, batches_[w.batch]);
            }
        }
    } else {
        const int count = bands->bands();
        bands->Run([&](int band) {
            RunRows(surface, surface.h * band / count, surface.h * (band + 1) / count);
        });
    }
    Clear();
}

void PixelQueue::RunRows(SDL_Surface& surface, int rowBegin, int rowEnd) const {
    for (const Work& w : work_) {
        if (w.batch != kBlit) {
            FillTriangleRows(surface, w.clip, batches_[w.batch], rowBegin, rowEnd);
            continue;
        }
        // A blit touches each pixel on its own: the band is just a narrower clip.
        const int top = std::max(w.clip.y, rowBegin);
        const int bottom = std::min(w.clip.y + w.clip.h, rowEnd);
        if (top < bottom) {
            const SDL_Rect band{w.clip.x, top, w.clip.w, bottom - top};
            BlitTinted(surface, band, *w.source, w.x, w.y, w.tint);
        }
    }
}

void PixelQueue::Clear() {
    for (size_t i = 0; i <= openBatch_; ++i) {
        batches_[i].Clear();
    }
    openBatch_ = 0;
    work_.clear();
}

}  // namespace platform
