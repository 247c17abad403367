/*
 * Records triangle batches, shapes and blits as a list of work in painting order, then replays it
 * onto a surface. With one band the list runs straight through; with more, the surface is cut into
 * strips of rows and each strip replays the whole list within its own rows, which keeps the
 * painting order for every pixel. The time each strip took then shifts the strip edges kept for a
 * later run. Work refers to sources and shapes by pointer, so they must stay alive until Run
 * returns.
 */
#include "platform/render/pixel_queue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

namespace platform {

void PixelQueue::QueueOpen(const SDL_Rect& clip) {
    if (open().empty()) {
        return;
    }
    // Work keeps the batch's index, not its address, because emplace_back below may move the
    // batches.
    work_.push_back({clip, openBatch_, nullptr, 0, 0, {}});
    if (++openBatch_ == batches_.size()) {
        batches_.emplace_back();
    }
}

void PixelQueue::QueueOpenShapes(const SDL_Rect& clip) {
    if (openShapesEmpty()) {
        return;
    }
    Work w{clip, kShapes, nullptr, 0, 0, {}};
    // A half-open range: if openShapes_ is 3 and five shapes are stored, this entry covers 3 and
    // 4, and the next one starts at 5.
    w.shapesBegin = openShapes_;
    w.shapesEnd = shapes_.size();
    work_.push_back(w);
    openShapes_ = shapes_.size();
}

void PixelQueue::QueueBlit(const SDL_Rect& clip, const SDL_Surface& source, int x, int y,
                           SDL_Color tint) {
    // This does not close the open batch or shapes: those meant to lie under the blit must be
    // queued first.
    work_.push_back({clip, kBlit, &source, x, y, tint});
}

size_t PixelQueue::Run(SDL_Surface& surface, TriangleFiller fill, BandWorkers* bands,
                       const Before& before) {
    // With no work queued, before is not called and the still open triangles are kept. Otherwise
    // Clear at the end drops them too.
    if (work_.empty()) {
        return 0;
    }
    if (!bands || bands->bands() == 1) {
        if (before) {
            before(0, 1);
        }
        for (const Work& w : work_) {
            if (w.batch == kBlit) {
                BlitTinted(surface, w.clip, *w.source, w.x, w.y, w.tint);
            } else if (w.batch == kShapes) {
                for (size_t k = w.shapesBegin; k < w.shapesEnd; ++k) {
                    fill(surface, w.clip, shapes_[k]->triangles);
                }
            } else {
                fill(surface, w.clip, batches_[w.batch]);
            }
        }
    } else {
        RunInBands(surface, *bands, before);
    }
    // Counted before Clear empties shapes_; triangles from batches are not part of the result.
    const size_t triangles = ShapeTriangles();
    Clear();
    return triangles;
}

size_t PixelQueue::ShapeTriangles() const {
    size_t triangles = 0;
    for (const TriangleShape* shape : shapes_) {
        triangles += shape->triangles.triangleCount();
    }
    return triangles;
}

void PixelQueue::RunInBands(SDL_Surface& surface, BandWorkers& bands, const Before& before) {
    const int count = bands.bands();
    const int strips = count * kStripsPerBand;
    if (run_ == edges_.size()) {
        edges_.emplace_back();
    }
    std::vector<int>& edges = edges_[run_++];
    // A new strip count or surface height makes the old edges useless, so start from an even
    // split: 100 rows in 8 strips begin 0, 12, 25, 37.
    if (edges.size() != static_cast<size_t>(strips + 1) || edges.back() != surface.h) {
        edges.resize(static_cast<size_t>(strips + 1));
        for (int strip = 0; strip <= strips; ++strip) {
            edges[static_cast<size_t>(strip)] = surface.h * strip / strips;
        }
    }
    double seconds[BandWorkers::kMaxBands * kStripsPerBand] = {};
    std::atomic<int> next{0};
    bands.Run([&](int band) {
        if (before) {
            before(band, count);
        }
        // fetch_add gives each strip to exactly one band, so the writes to seconds never collide,
        // and a band that finishes early takes more strips.
        for (int strip = next.fetch_add(1); strip < strips; strip = next.fetch_add(1)) {
            const auto start = std::chrono::steady_clock::now();
            const auto at = static_cast<size_t>(strip);
            RunRows(surface, edges[at], edges[at + 1]);
            seconds[at] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    });
    BalanceBandEdges(edges, seconds);
}

// Moves the inner edges toward equal time per band, treating time as spread evenly over a band's
// rows. Edges 0, 50, 100 with times 3 and 1: half the total is 2, reached two thirds into the
// first band at row 33.3, so the edge goes halfway there, to 42.
void BalanceBandEdges(std::vector<int>& edges, const double* seconds) {
    const int count = static_cast<int>(edges.size()) - 1;
    const int height = edges.back();
    if (count < 2 || height < count) {
        return;
    }
    double total = 0.0;
    for (int band = 0; band < count; ++band) {
        total += seconds[band];
    }
    if (!(total > 0.0)) {
        return;
    }
    std::vector<int> balanced(edges);
    int band = 0;
    double before = 0.0;  // time of the bands above `band`
    for (int k = 1; k < count; ++k) {
        const double target = total * k / count;
        // Targets grow with k, so the search carries on from the last band instead of starting
        // over.
        while (band < count - 1 && before + seconds[band] < target) {
            before += seconds[band++];
        }
        const double rows = edges[static_cast<size_t>(band + 1)] - edges[static_cast<size_t>(band)];
        const double share = seconds[band] > 0.0 ? (target - before) / seconds[band] : 0.5;
        const double wanted = edges[static_cast<size_t>(band)] + std::clamp(share, 0.0, 1.0) * rows;
        // Halfway there: a band slowed by the machine for one run moves its edges only a little.
        balanced[static_cast<size_t>(k)] =
            static_cast<int>(std::lround(0.5 * (edges[static_cast<size_t>(k)] + wanted)));
    }
    // Leaves every band at least one row: each edge lies past the one before and keeps a row for
    // each band below. The height check at the top ensures these bounds cannot cross.
    for (int k = 1; k < count; ++k) {
        const auto at = static_cast<size_t>(k);
        balanced[at] = std::clamp(balanced[at], balanced[at - 1] + 1, height - (count - k));
    }
    edges = std::move(balanced);
}

void PixelQueue::RunRows(SDL_Surface& surface, int rowBegin, int rowEnd) const {
    for (const Work& w : work_) {
        if (w.batch == kShapes) {
            for (size_t k = w.shapesBegin; k < w.shapesEnd; ++k) {
                FillShapeRows(surface, w.clip, *shapes_[k], rowBegin, rowEnd);
            }
            continue;
        }
        if (w.batch != kBlit) {
            FillTriangleRows(surface, w.clip, batches_[w.batch], rowBegin, rowEnd);
            continue;
        }
        // A blit touches each pixel on its own: the band is just a narrower clip.
        const int top = std::max(w.clip.y, rowBegin);
        const int bottom = std::min(w.clip.y + w.clip.h, rowEnd);
        if (top < bottom) {
            // Only the clip narrows; x and y stay as queued, so the image lines up across strips.
            const SDL_Rect band{w.clip.x, top, w.clip.w, bottom - top};
            BlitTinted(surface, band, *w.source, w.x, w.y, w.tint);
        }
    }
}

void PixelQueue::Clear() {
    // Batches past openBatch_ have not been filled since the last Clear, and the vector keeps its
    // size so QueueOpen can reuse them.
    for (size_t i = 0; i <= openBatch_; ++i) {
        batches_[i].Clear();
    }
    openBatch_ = 0;
    work_.clear();
    shapes_.clear();
    openShapes_ = 0;
}

}  // namespace platform
