#pragma once

#include <functional>
#include <vector>

#include <SDL.h>

#include "platform/render/band_workers.h"
#include "platform/render/surface_filler.h"
#include "platform/render/triangle_batch.h"

namespace platform {

// Direct pixel work on one surface (triangle batches and text blits, each with its clip),
// queued in drawing order and carried out together: split into strips of rows that the band
// workers take as they come free, each strip gone through the whole queue in order, so every
// pixel sees the same blends in the same order as one pass would give it. A worker that wakes
// late takes fewer strips, or none. Where the strips' edges lie changes only how long each
// takes: after every run they move towards equal times, for the run at the same place in the
// next frame (screens change little from frame to frame, and their work is seldom spread
// evenly).
class PixelQueue {
  public:
    // Marks the start of a frame's runs.
    void BeginFrame() noexcept { run_ = 0; }
    // The batch shapes are added to now.
    [[nodiscard]] TriangleBatch& open() noexcept { return batches_[openBatch_]; }
    // Queues the open batch (if it has triangles) to be filled inside clip.
    void QueueOpen(const SDL_Rect& clip);
    // Adds a shape to the open run of shapes; it must outlive Run, and be complete when Run's
    // `before` has returned.
    void AddShape(const TriangleShape& shape) { shapes_.push_back(&shape); }
    [[nodiscard]] bool openShapesEmpty() const noexcept { return shapes_.size() == openShapes_; }
    // Queues the open run of shapes (if any) to be filled inside clip, as one batch holding
    // their triangles in order would be.
    void QueueOpenShapes(const SDL_Rect& clip);
    // Queues BlitTinted(surface, clip, source, x, y, tint); source must outlive Run.
    void QueueBlit(const SDL_Rect& clip, const SDL_Surface& source, int x, int y, SDL_Color tint);

    [[nodiscard]] bool empty() const noexcept { return work_.empty(); }
    // Work every band does first, at once with the others: before(band, bands), each call
    // returning when all of it is done (such as tessellating the queued shapes).
    using Before = std::function<void(int band, int bands)>;
    // Carries out the queue and empties it: with fill on the calling thread, or with our own
    // filler band by band on bands when it has more than one (bands may be null). Answers how
    // many triangles of queued shapes it filled.
    size_t Run(SDL_Surface& surface, TriangleFiller fill, BandWorkers* bands,
               const Before& before = {});

  private:
    struct Work {
        SDL_Rect clip;
        size_t batch;  // index in batches_, or kBlit, or kShapes
        const SDL_Surface* source;
        int x, y;
        SDL_Color tint;
        size_t shapesBegin = 0;  // kShapes: shapes_[shapesBegin, shapesEnd)
        size_t shapesEnd = 0;
    };
    static constexpr size_t kBlit = static_cast<size_t>(-1);
    // Enough strips that a band woken late leaves its share to the others, few enough that
    // the shapes crossing strip edges are not gone over too often.
    static constexpr int kStripsPerBand = 3;
    static constexpr size_t kShapes = static_cast<size_t>(-2);
    [[nodiscard]] size_t ShapeTriangles() const;
    void RunRows(SDL_Surface& surface, int rowBegin, int rowEnd) const;
    void RunInBands(SDL_Surface& surface, BandWorkers& bands, const Before& before);
    void Clear();

    // Batches keep their storage from frame to frame.
    std::vector<TriangleBatch> batches_ = std::vector<TriangleBatch>(1);
    size_t openBatch_ = 0;
    std::vector<Work> work_;
    std::vector<const TriangleShape*> shapes_;
    size_t openShapes_ = 0;  // shapes_ from here on are not queued yet
    // Strip edges (first rows, then the surface's height) for each run of a frame.
    std::vector<std::vector<int>> edges_;
    size_t run_ = 0;
};

// Band edges moved towards equal times: edges (bands + 1 rows from 0 to the height) took
// seconds[i] for band i; rows are taken to cost alike within a band. Every band keeps a row.
void BalanceBandEdges(std::vector<int>& edges, const double* seconds);

}  // namespace platform
