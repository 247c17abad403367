/*
 * Finds the triangles of earlier shape commands by a hash of the command and copies them into a
 * batch when an equal command returns. After BeginFrame a caller either uses Add alone, or Prepare
 * and then AddPrepared for the same list within that frame. The hash only finds a candidate: the
 * stored command is compared in full before its triangles are reused. A frame stamp of 0 marks
 * contents that don't count, so nothing is reused before the first BeginFrame.
 */
#include "platform/render/tessellation_cache.h"

#include <cstring>

namespace platform {
namespace {

class Hasher {
  public:
    // The FNV-1a step, fed 32-bit words instead of bytes; the product wraps modulo 2^64.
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
    // Tells a missing bottom colour from a real Clear(), which hash alike on the line above.
    h.Add(static_cast<uint32_t>(c.bottomColor.has_value()));
    h.Add(c.outlineWidth);
    h.Add(c.outlineColor);
    h.Add(static_cast<uint32_t>(c.filled) | static_cast<uint32_t>(c.closed) << 1 |
          static_cast<uint32_t>(c.roundCaps) << 2);
    h.Add(c.lineWidth);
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
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 7 survives the start of frame 8 (7 >= 7) and goes at the
        // start of frame 9 (7 < 8).
        if (it->second.frame >= frame_ - 1) {
            ++it;
        } else if (spare_.size() < entries_.size()) {
            // it++ steps on before the node leaves the map; extracting invalidates only iterators
            // to that node.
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
    // The node still holds its former command and triangles. Frame 0 makes callers overwrite them,
    // while the vectors keep their capacity.
    node.mapped().frame = 0;
    node.mapped().fresh = false;
    return entries_.insert(std::move(node)).position->second;
}

void TessellationCache::Add(const DrawCommand& c, TriangleBatch& batch) {
    if (c.kind == DrawKind::Triangles || c.kind == DrawKind::Text || c.kind == DrawKind::Image) {
        tessellator_.Add(c, batch);  // already triangles, or none
        return;
    }
    Entry& entry = EntryFor(ShapeHash(c));
    if (entry.frame > 0 && entry.command == c) {
        entry.frame = frame_;
        ++hits_;
        Append(entry, batch);
        return;
    }
    // A new command, or another one with the same hash: this one takes the place.
    entry.command = c;
    entry.frame = frame_;
    Tessellate(entry, tessellator_, scratch_);
    Append(entry, batch);
}

void TessellationCache::Tessellate(Entry& entry, Tessellator& tessellator, TriangleBatch& scratch) {
    scratch.Clear();
    tessellator.Add(entry.command, scratch);
    // scratch was cleared, so the indices count from 0 within this entry; Append relies on that.
    entry.vertices.assign(scratch.vertices.begin(), scratch.vertices.end());
    entry.indices.assign(scratch.indices.begin(), scratch.indices.end());
}

void TessellationCache::Prepare(const std::vector<DrawCommand>& commands, size_t first,
                                BandWorkers* bands) {
    prepared_.assign(commands.size() - std::min(first, commands.size()), nullptr);
    preparedFirst_ = first;
    fresh_.clear();
    for (size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawKind::Triangles || c.kind == DrawKind::Text ||
            c.kind == DrawKind::Image) {
            continue;
        }
        Entry& entry = EntryFor(ShapeHash(c));
        if (entry.frame > 0 && entry.command == c) {
            ++hits_;  // from a frame before, or a copy earlier in this one
        } else {
            // Two new commands of one hash: the later one wins, the other is redone in Add.
            entry.command = c;
            // An entry is listed once even when two new commands share it, so no two bands write
            // to the same entry.
            if (!entry.fresh) {
                entry.fresh = true;
                fresh_.push_back(&entry);
            }
        }
        entry.frame = frame_;
        prepared_[i - first] = &entry;
    }
    const int count = bands ? bands->bands() : 1;
    bandTessellators_.resize(static_cast<size_t>(count));
    bandScratch_.resize(static_cast<size_t>(count));
    auto work = [&](int band) {
        // Bands take turns through the list: with 3 bands, band 1 does entries 1, 4 and 7. Each
        // has its own tessellator and scratch batch, because tessellating overwrites both.
        for (size_t k = static_cast<size_t>(band); k < fresh_.size();
             k += static_cast<size_t>(count)) {
            Tessellate(*fresh_[k], bandTessellators_[static_cast<size_t>(band)],
                       bandScratch_[static_cast<size_t>(band)]);
            fresh_[k]->fresh = false;
        }
    };
    if (bands && fresh_.size() > 1) {
        bands->Run(work);
    } else {
        work(0);
    }
}

void TessellationCache::AddPrepared(size_t index, const DrawCommand& c, TriangleBatch& batch) {
    Entry* entry = index >= preparedFirst_ && index - preparedFirst_ < prepared_.size()
                       ? prepared_[index - preparedFirst_]
                       : nullptr;
    // A later command with the same hash may have taken the entry since, so the command is
    // compared again. Kinds that are not cached have a null slot and also go to Add.
    if (entry && entry->command == c) {
        Append(*entry, batch);
        return;
    }
    Add(c, batch);
}

void TessellationCache::Append(const Entry& entry, TriangleBatch& batch) {
    // Taken before the insert: with 40 vertices already in the batch, the entry's index 3 becomes
    // 43.
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), entry.vertices.begin(), entry.vertices.end());
    const size_t first = batch.indices.size();
    batch.indices.resize(first + entry.indices.size());
    for (size_t i = 0; i < entry.indices.size(); ++i) {
        batch.indices[first + i] = entry.indices[i] + base;
    }
}

}  // namespace platform
