#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/render/band_workers.h"
#include "platform/render/draw_list.h"
#include "platform/render/tessellator.h"
#include "platform/render/triangle_batch.h"

namespace platform {

// Shape commands tessellated once and reused while they stay the same: most of a screen does
// not move from one frame to the next. A command equal to one tessellated in this frame or the
// one before gives exactly the triangles the tessellator would; entries unused for a whole
// frame are dropped, so the cache holds about one frame's triangles. Commands marked
// `transient` (particles), raw triangles and a second command of one hash in a frame are
// tessellated into the frame's own scratch shapes instead, which keep their storage.
class TessellationCache {
  public:
    // Marks the start of a frame.
    void BeginFrame();
    // Appends the triangles of c, as Tessellator::Add does.
    void Add(const DrawCommand& c, TriangleBatch& batch);

    // Finds where the triangles of each command of commands[first, end) come from: a shape of
    // the cache, or a new one for Tessellate to make. commands must stay unchanged until then.
    void Prepare(const std::vector<DrawCommand>& commands, size_t first);
    // Tessellates the new shapes of the list last prepared. Called by every band of a job at
    // once (band in [0, bands)), or once with (0, 1); each call returns when all are made.
    // Calls after that return at once.
    void Tessellate(int band, int bands);
    // The triangles of commands[index] of the list last prepared; null for text, pictures and
    // indices outside it. Complete once Tessellate has returned.
    [[nodiscard]] const TriangleShape* ShapeOf(size_t index) const;
    // Appends the triangles of commands[index], after Tessellate.
    void AddPrepared(size_t index, const DrawCommand& c, TriangleBatch& batch);

    [[nodiscard]] size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] int64_t hits() const noexcept { return hits_; }

  private:
    struct Entry {
        DrawCommand command;
        TriangleShape shape;
        int64_t frame = 0;  // last used
    };
    struct Job {
        const DrawCommand* command;
        TriangleShape* shape;
    };
    using Entries = std::unordered_map<uint64_t, Entry>;  // by the hash of the command
    // The entry for hash, made from a spare one where there is one.
    Entry& EntryFor(uint64_t hash);
    // The shape c gets its triangles from, its tessellation queued if it is new.
    TriangleShape* Resolve(const DrawCommand& c);
    TriangleShape& NextScratch();
    static void Append(const TriangleBatch& triangles, TriangleBatch& batch);
    static void Tessellate(const DrawCommand& c, TriangleShape& shape, Tessellator& tessellator);

    Tessellator tessellator_;
    // Prepare's: the shape of each command from first on (null: none), and those to tessellate.
    std::vector<TriangleShape*> prepared_;
    size_t preparedFirst_ = 0;
    std::vector<Job> jobs_;
    std::atomic<size_t> nextJob_{0};
    std::atomic<size_t> jobsDone_{0};
    std::array<Tessellator, BandWorkers::kMaxBands> bandTessellators_;
    // The frame's own shapes; a deque keeps them in place as it grows.
    std::deque<TriangleShape> scratchShapes_;
    size_t scratchUsed_ = 0;
    Entries entries_;
    // Dropped entries kept with their storage, for new commands; at most as many as the cache
    // holds.
    std::vector<Entries::node_type> spare_;
    int64_t frame_ = 0;
    int64_t hits_ = 0;
};

// A hash of everything in c that shapes its triangles (not its clip), equal for equal commands.
[[nodiscard]] uint64_t ShapeHash(const DrawCommand& c);

}  // namespace platform
