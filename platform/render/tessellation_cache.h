#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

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

    [[nodiscard]] size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] int64_t hits() const noexcept { return hits_; }

  private:
    struct Entry {
        DrawCommand command;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;  // into vertices
        int64_t frame = 0;         // last used
    };
    static void Append(const Entry& entry, TriangleBatch& batch);

    Tessellator tessellator_;
    TriangleBatch scratch_;
    std::unordered_map<uint64_t, Entry> entries_;  // by the hash of the command
    int64_t frame_ = 0;
    int64_t hits_ = 0;
};

// A hash of everything in c that shapes its triangles (not its clip), equal for equal commands.
[[nodiscard]] uint64_t ShapeHash(const DrawCommand& c);

}  // namespace platform
