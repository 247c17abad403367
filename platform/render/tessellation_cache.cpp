#include "platform/render/tessellation_cache.h"

#include <cstring>

namespace platform {
namespace {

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
    std::erase_if(entries_, [&](const auto& e) { return e.second.frame < frame_ - 1; });
}

void TessellationCache::Add(const DrawCommand& c, TriangleBatch& batch) {
    if (c.kind == DrawKind::Triangles || c.kind == DrawKind::Text || c.kind == DrawKind::Image) {
        tessellator_.Add(c, batch);  // already triangles, or none
        return;
    }
    Entry& entry = entries_[ShapeHash(c)];
    if (entry.frame > 0 && entry.command == c) {
        entry.frame = frame_;
        ++hits_;
        Append(entry, batch);
        return;
    }
    scratch_.Clear();
    tessellator_.Add(c, scratch_);
    // A new command, or another one with the same hash: this one takes the place.
    entry.command = c;
    entry.vertices.assign(scratch_.vertices.begin(), scratch_.vertices.end());
    entry.indices.assign(scratch_.indices.begin(), scratch_.indices.end());
    entry.frame = frame_;
    Append(entry, batch);
}

void TessellationCache::Append(const Entry& entry, TriangleBatch& batch) {
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), entry.vertices.begin(), entry.vertices.end());
    const size_t first = batch.indices.size();
    batch.indices.resize(first + entry.indices.size());
    for (size_t i = 0; i < entry.indices.size(); ++i) {
        batch.indices[first + i] = entry.indices[i] + base;
    }
}

}  // namespace platform
