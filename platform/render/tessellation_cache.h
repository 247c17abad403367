#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/render/band_workers.h"
#include "platform/render/draw_list.h"
#include "platform/render/tessellator.h"
#include "platform/render/triangle_batch.h"

namespace platform {

// Shape commands tessellated once and reused while they stay the same: most of a screen does
// not move from one frame to the next. A command equal to one tessellated in this frame or the
// one before gives exactly the triangles the tessellator would; entries unused for a whole
// frame are dropped, so the cache holds about one frame's triangles.
class TessellationCache {
  public:
    // Marks the start of a frame.
    void BeginFrame();
    // Appends the triangles of c, as Tessellator::Add does.
    void Add(const DrawCommand& c, TriangleBatch& batch);
    // Tessellates the shape commands [first, end) of commands that are not in the cache, spread
    // over bands' threads (null: on this one); AddPrepared then only copies triangles.
    void Prepare(const std::vector<DrawCommand>& commands, size_t first, BandWorkers* bands);
    // Add for commands[index] of the list last prepared.
    void AddPrepared(size_t index, const DrawCommand& c, TriangleBatch& batch);

    [[nodiscard]] size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] int64_t hits() const noexcept { return hits_; }

  private:
    struct Entry {
        DrawCommand command;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;  // into vertices
        int64_t frame = 0;         // last used
        bool fresh = false;        // waiting in Prepare to be tessellated
    };
    using Entries = std::unordered_map<uint64_t, Entry>;  // by the hash of the command
    // The entry for hash, made from a spare one where there is one.
    Entry& EntryFor(uint64_t hash);
    static void Append(const Entry& entry, TriangleBatch& batch);
    static void Tessellate(Entry& entry, Tessellator& tessellator, TriangleBatch& scratch);

    Tessellator tessellator_;
    TriangleBatch scratch_;
    // Prepare's: the entry of each command from first on (null: none), those to tessellate, and
    // a tessellator for each band.
    std::vector<Entry*> prepared_;
    size_t preparedFirst_ = 0;
    std::vector<Entry*> fresh_;
    std::vector<Tessellator> bandTessellators_;
    std::vector<TriangleBatch> bandScratch_;
    Entries entries_;
    // Dropped entries kept with their storage, for new commands (a screen's particles are new
    // every frame); at most as many as the cache holds.
    std::vector<Entries::node_type> spare_;
    int64_t frame_ = 0;
    int64_t hits_ = 0;
};

// A hash of everything in c that shapes its triangles (not its clip), equal for equal commands.
[[nodiscard]] uint64_t ShapeHash(const DrawCommand& c);

}  // namespace platform
