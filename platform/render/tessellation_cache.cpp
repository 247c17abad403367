/*
 * Finds each command by a 64-bit hash, confirms the match by comparing the whole command, and
 * reuses the stored triangles or makes new ones. Add does this at once and appends to a batch. The
 * other path is split: Prepare picks a shape per command and queues the missing ones, Tessellate
 * makes them across bands, then ShapeOf or AddPrepared reads them. Both paths share the entries
 * and the frame counter. BeginFrame comes first in a frame, as it reclaims entries and scratch
 * shapes that an earlier Prepare may still point to.
 */
#include "platform/render/tessellation_cache.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// FNV-1a constants, but mixing in a whole 32-bit word per step instead of a byte. Each step
// depends on the state before it, so the order of Add calls matters.
class Hasher {
  public:
    void Add(uint32_t word) { h_ = (h_ ^ word) * 0x100000001B3ULL; }
    void Add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Add(bits);
    }
    void Add(glm::vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    [[nodiscard]] uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 0xCBF29CE484222325ULL;
};

}  // namespace

uint64_t ShapeHash(const DrawCommand& c) {
    Hasher h;
    h.Add(static_cast<uint32_t>(c.kind));
    h.Add(c.center);
    h.Add(c.size);
    h.Add(c.rotationDegrees);
    h.Add(c.cornerRadius);
    h.Add(c.startDegrees);
    h.Add(c.sweepDegrees);
    h.Add(c.color);
    h.Add(c.bottomColor.value_or(Color::Clear()));
    // Tells a command without a bottom colour from one whose bottom colour is Color::Clear(),
    // since both feed the same words above.
    h.Add(static_cast<uint32_t>(c.bottomColor.has_value()));
    h.Add(c.outlineWidth);
    h.Add(c.outlineColor);
    // One bit per flag: filled and roundCaps without closed give 1 | 4 = 5.
    h.Add(static_cast<uint32_t>(c.filled) | static_cast<uint32_t>(c.closed) << 1 |
          static_cast<uint32_t>(c.roundCaps) << 2);
    h.Add(c.lineWidth);
    // The count goes in ahead of the elements, so the hash also covers where one list ends and the
    // next begins.
    h.Add(static_cast<uint32_t>(c.points.size()));
    for (glm::vec2 p : c.points) {
        h.Add(p);
    }
    h.Add(static_cast<uint32_t>(c.pointColors.size()));
    for (const Color& colour : c.pointColors) {
        h.Add(colour);
    }
    h.Add(static_cast<uint32_t>(c.vertices.size()));
    for (const DrawVertex& v : c.vertices) {
        h.Add(v.position);
        h.Add(v.color);
    }
    return h.value();
}

void TessellationCache::BeginFrame() {
    ++frame_;
    scratchUsed_ = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // When frame_ has just become 10, an entry last used in frame 9 stays and one from frame 8
        // goes.
        if (it->second.frame >= frame_ - 1) {
            ++it;
        } else if (spare_.size() < entries_.size()) {
            // it++ moves on before extract invalidates the iterator to the removed node.
            spare_.push_back(entries_.extract(it++));
        } else {
            it = entries_.erase(it);
        }
    }
}

TessellationCache::Entry& TessellationCache::EntryFor(uint64_t hash) {
    if (auto it = entries_.find(hash); it != entries_.end()) {
        return it->second;
    }
    if (spare_.empty()) {
        return entries_[hash];
    }
    Entries::node_type node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = hash;
    // Zero marks the entry as unfilled: frames count from 1 after BeginFrame, so the callers'
    // frame > 0 test rejects the old command still in the node.
    node.mapped().frame = 0;
    return entries_.insert(std::move(node)).position->second;
}

void TessellationCache::Add(const DrawCommand& c, TriangleBatch& batch) {
    if (c.kind == DrawKind::Triangles || c.kind == DrawKind::Text || c.kind == DrawKind::Image ||
        c.transient) {
        tessellator_.Add(c, batch);  // already triangles, none, or gone by the next frame
        return;
    }
    Entry& entry = EntryFor(ShapeHash(c));
    if (entry.frame > 0 && entry.command == c) {
        entry.frame = frame_;
        ++hits_;
        Append(entry.shape.triangles, batch);
        return;
    }
    // A new command, or another one with the same hash: this one takes the place.
    entry.command = c;
    entry.frame = frame_;
    Tessellate(c, entry.shape, tessellator_);
    Append(entry.shape.triangles, batch);
}

void TessellationCache::Tessellate(const DrawCommand& c, TriangleShape& shape,
                                   Tessellator& tessellator) {
    // Clearing keeps the vectors' capacity, so a reused shape seldom allocates. Bound has to come
    // last because it reads the finished vertices.
    shape.triangles.Clear();
    tessellator.Add(c, shape.triangles);
    shape.Bound();
}

TriangleShape& TessellationCache::NextScratch() {
    if (scratchUsed_ == scratchShapes_.size()) {
        scratchShapes_.emplace_back();
    }
    return scratchShapes_[scratchUsed_++];
}

TriangleShape* TessellationCache::Resolve(const DrawCommand& c) {
    if (c.kind == DrawKind::Text || c.kind == DrawKind::Image) {
        return nullptr;
    }
    TriangleShape* shape = nullptr;
    if (c.kind == DrawKind::Triangles || c.transient) {
        shape = &NextScratch();
    } else {
        Entry& entry = EntryFor(ShapeHash(c));
        // An equal command earlier in the list may still be waiting for its triangles. Sharing its
        // shape queues one job only, so no two bands write the same shape.
        if (entry.frame > 0 && entry.command == c) {
            ++hits_;  // from a frame before, or a copy earlier in this one
            entry.frame = frame_;
            return &entry.shape;
        }
        // That command's shape pointer is already handed out, so overwriting the entry would
        // change what it draws.
        if (entry.frame == frame_) {
            shape = &NextScratch();  // another command of this frame holds the hash
        } else {
            entry.command = c;
            entry.frame = frame_;
            shape = &entry.shape;
        }
    }
    jobs_.push_back({&c, shape});
    return shape;
}

void TessellationCache::Prepare(const std::vector<DrawCommand>& commands, size_t first) {
    first = std::min(first, commands.size());
    // Slots count from first: with 5 commands and first 2, command 4 is in slot 2.
    prepared_.resize(commands.size() - first);
    preparedFirst_ = first;
    jobs_.clear();
    for (size_t i = first; i < commands.size(); ++i) {
        prepared_[i - first] = Resolve(commands[i]);
    }
    nextJob_.store(0, std::memory_order_relaxed);
    jobsDone_.store(0, std::memory_order_relaxed);
}

void TessellationCache::Tessellate(int band, int bands) {
    // Jobs are taken a few at a time as bands come free, so a band that starts late (its
    // thread woken late) leaves its share to the others.
    constexpr size_t kTake = 4;
    // Each band needs its own tessellator, whose working buffers are members; band must stay below
    // kMaxBands.
    Tessellator& tessellator =
        bands > 1 ? bandTessellators_[static_cast<size_t>(band)] : tessellator_;
    const size_t count = jobs_.size();
    for (;;) {
        // With 10 jobs the takers get 0-3, 4-7 and 8-9; the next one reads 12 and stops.
        const size_t begin = nextJob_.fetch_add(kTake, std::memory_order_relaxed);
        if (begin >= count) {
            break;
        }
        const size_t end = std::min(begin + kTake, count);
        for (size_t k = begin; k < end; ++k) {
            Tessellate(*jobs_[k].command, *jobs_[k].shape, tessellator);
        }
        jobsDone_.fetch_add(end - begin, std::memory_order_release);
    }
    // Running out of jobs doesn't mean the others have finished theirs. The acquire load pairs
    // with the release additions, so the triangles made by every band are visible on return.
    SpinWait wait;
    while (jobsDone_.load(std::memory_order_acquire) < count) {
        wait.Once();
    }
}

const TriangleShape* TessellationCache::ShapeOf(size_t index) const {
    if (index < preparedFirst_ || index - preparedFirst_ >= prepared_.size()) {
        return nullptr;
    }
    return prepared_[index - preparedFirst_];
}

void TessellationCache::AddPrepared(size_t index, const DrawCommand& c, TriangleBatch& batch) {
    if (index < preparedFirst_ || index - preparedFirst_ >= prepared_.size()) {
        Add(c, batch);
        return;
    }
    if (const TriangleShape* shape = prepared_[index - preparedFirst_]) {
        Append(shape->triangles, batch);
    }
}

void TessellationCache::Append(const TriangleBatch& triangles, TriangleBatch& batch) {
    // Indices are rebased past the vertices already there: with 10 in batch, triangle 0, 1, 2
    // becomes 10, 11, 12.
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), triangles.vertices.begin(),
                          triangles.vertices.end());
    const size_t first = batch.indices.size();
    batch.indices.resize(first + triangles.indices.size());
    for (size_t i = 0; i < triangles.indices.size(); ++i) {
        batch.indices[first + i] = triangles.indices[i] + base;
    }
}

}  // namespace platform
