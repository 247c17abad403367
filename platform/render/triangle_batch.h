#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/core/color.h"

namespace platform {

// Colour in the 8-bit form SDL and the surfaces use, rounded and clamped.
[[nodiscard]] inline SDL_Color ToSdlColor(const Color& c) noexcept {
    auto channel = [](float v) {
        const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<Uint8>(clamped * 255.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Indexed triangles in screen pixels, ready for SDL_RenderGeometry or the surface filler.
struct TriangleBatch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    int AddVertex(glm::vec2 p, SDL_Color c) {
        vertices.push_back({{p.x, p.y}, c, {0.0f, 0.0f}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(int a, int b, int c, int d) {  // a-b-c-d around the quad
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    [[nodiscard]] bool empty() const noexcept { return indices.empty(); }
    [[nodiscard]] size_t triangleCount() const noexcept { return indices.size() / 3; }
    void Clear() noexcept {
        vertices.clear();
        indices.clear();
    }
};

// The triangles of one shape, kept where they were made (a cache entry, a frame's scratch) and
// filled from there, with the extent of its vertices' rows.
struct TriangleShape {
    TriangleBatch triangles;
    float top = 0.0f;
    float bottom = 0.0f;
    bool bounded = false;  // top and bottom hold; false where a vertex lies beyond exact rows

    // Sets top and bottom from the vertices.
    void Bound() noexcept {
        constexpr float kExact = 16777216.0f;  // 2^24: rows convert to int exactly within
        top = kExact;
        bottom = -kExact;
        bounded = true;
        for (const SDL_Vertex& v : triangles.vertices) {
            const float y = v.position.y;
            bounded = bounded && y > -kExact && y < kExact;  // false for NaN too
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
};

}  // namespace platform
