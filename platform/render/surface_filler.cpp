#include "platform/render/surface_filler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

struct Vertex {
    float x, y;
    float c[4];  // r, g, b, a in 0..255
};

// a / 255 for a in 0..65025, exact for the products that blending makes.
inline uint32_t Div255(uint32_t a) {
    return (a + 1 + (a >> 8)) >> 8;
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Straight-alpha "over" of colour (r, g, b) at opacity a, on every channel alike: the source
// counts as opaque in the alpha channel, which gives a + da * (1 - a) there. a is stretched to
// 0..256 so that 0 and 255 are exact.
inline uint32_t Weight(uint32_t a) {
    return a + (a >> 7);
}

inline void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 0) {
        return;
    }
    if (a == 255) {
        dst = Pack(r, g, b, 255);
        return;
    }
    const uint32_t s = Weight(a);
    const uint32_t t = 256 - s;
    const uint32_t d = dst;
    const uint32_t rb = (((r << 16) | b) * s + (d & 0x00FF00FFu) * t + 0x00800080u) >> 8;
    const uint32_t ga = (((255u << 16) | g) * s + ((d >> 8) & 0x00FF00FFu) * t + 0x00800080u) >> 8;
    dst = (rb & 0x00FF00FFu) | ((ga & 0x00FF00FFu) << 8);
}

// The same blend of one colour over a run of pixels, four at a time where SSE2 exists.
void BlendSpan(uint32_t* row, int count, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 0 || count <= 0) {
        return;
    }
    int x = 0;
    if (a == 255) {
        const uint32_t value = Pack(r, g, b, 255);
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(value));
        for (; x + 4 <= count; x += 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
        }
#endif
        std::fill(row + x, row + count, value);
        return;
    }
#if defined(__SSE2__)
    const uint16_t s = static_cast<uint16_t>(Weight(a));
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(static_cast<short>(256 - s));
    const __m128i half = _mm_set1_epi16(128);
    const __m128i source =
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(Pack(r, g, b, 255))), zero);
    const __m128i sourceTimes =
        _mm_mullo_epi16(_mm_unpacklo_epi64(source, source), _mm_set1_epi16(static_cast<short>(s)));
    for (; x + 4 <= count; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        __m128i lo = _mm_unpacklo_epi8(d, zero);
        __m128i hi = _mm_unpackhi_epi8(d, zero);
        lo = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, weight), sourceTimes), half), 8);
        hi = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, weight), sourceTimes), half), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < count; ++x) {
        Blend(row[x], r, g, b, a);
    }
}

// An edge from a to b (a above b), crossed by row centres. The same two vertices always give
// the same slope and crossings, which is what keeps shared edges free of gaps and overlaps.
struct Edge {
    float x0, y0, slope;
    Edge(const Vertex& a, const Vertex& b)
        : x0(a.x), y0(a.y), slope(b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f) {}
    [[nodiscard]] float At(float yc) const { return x0 + (yc - y0) * slope; }
};

// The first pixel whose centre is at or right of (below) edge: ceil(edge - 0.5) without a
// library call.
inline int FirstPixelAtOrAfter(float edge) {
    const float e = edge - 0.5f;
    const int i = static_cast<int>(e);
    return static_cast<float>(i) < e ? i + 1 : i;
}

uint32_t* Row(SDL_Surface& s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) +
                                       static_cast<ptrdiff_t>(y) * s.pitch);
}

// Calls span(row, y, xBegin, xEnd) for every row of the triangle a, b, c (sorted top down)
// that has covered pixels inside clip.
template <class Span>
void ForEachSpan(SDL_Surface& surface, const SDL_Rect& clip, const Vertex& a, const Vertex& b,
                 const Vertex& c, int yBegin, int yEnd, Span&& span) {
    const Edge longEdge(a, c);
    const Edge upperEdge(a, b);
    const Edge lowerEdge(b, c);
    const int clipRight = clip.x + clip.w;
    const int yMiddle = std::clamp(FirstPixelAtOrAfter(b.y), yBegin, yEnd);
    // In each half one of the two edges is the left one throughout; which, shows at its middle.
    auto rows = [&](int from, int to, const Edge& shortEdge) {
        if (from >= to) {
            return;
        }
        const float middle = 0.5f * static_cast<float>(from + to);
        const bool longOnLeft = longEdge.At(middle) < shortEdge.At(middle);
        const Edge& left = longOnLeft ? longEdge : shortEdge;
        const Edge& right = longOnLeft ? shortEdge : longEdge;
        for (int y = from; y < to; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            const int xBegin = std::max(FirstPixelAtOrAfter(left.At(yc)), clip.x);
            const int xEnd = std::min(FirstPixelAtOrAfter(right.At(yc)), clipRight);
            if (xBegin < xEnd) {
                span(Row(surface, y), yc, xBegin, xEnd);
            }
        }
    };
    rows(yBegin, yMiddle, upperEdge);
    rows(yMiddle, yEnd, lowerEdge);
}

Vertex ToVertex(const SDL_Vertex& v) {
    return {v.position.x,
            v.position.y,
            {static_cast<float>(v.color.r), static_cast<float>(v.color.g),
             static_cast<float>(v.color.b), static_cast<float>(v.color.a)}};
}

void FillTriangle(SDL_Surface& surface, const SDL_Rect& clip, const SDL_Vertex* a,
                  const SDL_Vertex* b, const SDL_Vertex* c) {
    auto above = [](const SDL_Vertex* p, const SDL_Vertex* q) {
        return p->position.y < q->position.y ||
               (p->position.y == q->position.y && p->position.x < q->position.x);
    };
    if (above(b, a))
        std::swap(a, b);
    if (above(c, b))
        std::swap(b, c);
    if (above(b, a))
        std::swap(a, b);
    const int yBegin = std::max(FirstPixelAtOrAfter(a->position.y), clip.y);
    const int yEnd = std::min(FirstPixelAtOrAfter(c->position.y), clip.y + clip.h);
    if (yBegin >= yEnd) {
        return;
    }
    const float xMin = std::min({a->position.x, b->position.x, c->position.x});
    const float xMax = std::max({a->position.x, b->position.x, c->position.x});
    if (xMax < static_cast<float>(clip.x) || xMin > static_cast<float>(clip.x + clip.w)) {
        return;
    }
    const Vertex v0 = ToVertex(*a);
    const Vertex v1 = ToVertex(*b);
    const Vertex v2 = ToVertex(*c);
    const float det = (v1.x - v0.x) * (v2.y - v0.y) - (v2.x - v0.x) * (v1.y - v0.y);
    if (std::abs(det) < 1e-6f) {
        return;
    }
    const uint32_t ur = a->color.r, ug = a->color.g, ub = a->color.b, ua = a->color.a;
    const bool rgbUniform = a->color.r == b->color.r && a->color.r == c->color.r &&
                            a->color.g == b->color.g && a->color.g == c->color.g &&
                            a->color.b == b->color.b && a->color.b == c->color.b;
    if (rgbUniform && ua == b->color.a && ua == c->color.a) {
        if (ua != 0) {
            ForEachSpan(surface, clip, v0, v1, v2, yBegin, yEnd,
                        [&](uint32_t* row, float, int x0, int x1) {
                            BlendSpan(row + x0, x1 - x0, ur, ug, ub, ua);
                        });
        }
        return;
    }

    // Colour planes: c(x, y) = v0.c + dx (x - v0.x) + dy (y - v0.y).
    float dx[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float dy[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const float inverse = 1.0f / det;
    for (int k = rgbUniform ? 3 : 0; k < 4; ++k) {
        const float d1 = v1.c[k] - v0.c[k];
        const float d2 = v2.c[k] - v0.c[k];
        dx[k] = (d1 * (v2.y - v0.y) - d2 * (v1.y - v0.y)) * inverse;
        dy[k] = (d2 * (v1.x - v0.x) - d1 * (v2.x - v0.x)) * inverse;
    }
    auto colourAt = [&](int k, float x, float yc) {
        return std::clamp(v0.c[k] + dx[k] * (x - v0.x) + dy[k] * (yc - v0.y), 0.0f, 255.0f);
    };
    // 16.16 fixed point stepping along a row; the half added rounds each value.
    auto fixedOf = [](float v) { return static_cast<int32_t>(v * 65536.0f) + 32768; };
    auto channelOf = [](int32_t f) {
        return std::min(static_cast<uint32_t>(std::max(f, 0)) >> 16, 255u);
    };
    int32_t step[4];
    for (int k = 0; k < 4; ++k) {
        step[k] = static_cast<int32_t>(dx[k] * 65536.0f);
    }

    // Colours that change by less than half a step across the triangle's width are constant
    // along each row (vertical gradients): such rows are filled as one colour.
    const float width = xMax - xMin;
    bool flatRows = true;
    for (int k = 0; k < 4; ++k) {
        flatRows = flatRows && std::abs(dx[k]) * width < 0.5f;
    }
    if (flatRows) {
        ForEachSpan(surface, clip, v0, v1, v2, yBegin, yEnd,
                    [&](uint32_t* row, float yc, int x0, int x1) {
                        const float middle = 0.5f * static_cast<float>(x0 + x1);
                        auto at = [&](int k) {
                            return static_cast<uint32_t>(colourAt(k, middle, yc) + 0.5f);
                        };
                        BlendSpan(row + x0, x1 - x0, at(0), at(1), at(2), at(3));
                    });
        return;
    }
    if (rgbUniform) {
        // Anti-aliasing rims: one colour, only the opacity ramps.
        ForEachSpan(surface, clip, v0, v1, v2, yBegin, yEnd,
                    [&](uint32_t* row, float yc, int x0, int x1) {
                        int32_t alpha = fixedOf(colourAt(3, static_cast<float>(x0) + 0.5f, yc));
                        for (int x = x0; x < x1; ++x, alpha += step[3]) {
                            Blend(row[x], ur, ug, ub, channelOf(alpha));
                        }
                    });
        return;
    }
    ForEachSpan(surface, clip, v0, v1, v2, yBegin, yEnd,
                [&](uint32_t* row, float yc, int x0, int x1) {
                    int32_t fixed[4];
                    for (int k = 0; k < 4; ++k) {
                        fixed[k] = fixedOf(colourAt(k, static_cast<float>(x0) + 0.5f, yc));
                    }
                    for (int x = x0; x < x1; ++x) {
                        Blend(row[x], channelOf(fixed[0]), channelOf(fixed[1]), channelOf(fixed[2]),
                              channelOf(fixed[3]));
                        for (int k = 0; k < 4; ++k) {
                            fixed[k] += step[k];
                        }
                    }
                });
}

}  // namespace

void FillTriangles(SDL_Surface& surface, const SDL_Rect& clip, const TriangleBatch& batch) {
    const auto& v = batch.vertices;
    const auto& idx = batch.indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        FillTriangle(surface, clip, &v[static_cast<size_t>(idx[i])],
                     &v[static_cast<size_t>(idx[i + 1])], &v[static_cast<size_t>(idx[i + 2])]);
    }
}

void BlitTinted(SDL_Surface& surface, const SDL_Rect& clip, const SDL_Surface& source, int x, int y,
                SDL_Color tint) {
    const int x0 = std::max(x, clip.x);
    const int y0 = std::max(y, clip.y);
    const int x1 = std::min(x + source.w, clip.x + clip.w);
    const int y1 = std::min(y + source.h, clip.y + clip.h);
    for (int row = y0; row < y1; ++row) {
        uint32_t* dst = Row(surface, row);
        const auto* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) +
                                              static_cast<ptrdiff_t>(row - y) * source.pitch);
        for (int col = x0; col < x1; ++col) {
            const uint32_t coverage = src[col - x] >> 24;
            if (coverage != 0) {
                Blend(dst[col], tint.r, tint.g, tint.b, Div255(coverage * tint.a));
            }
        }
    }
}

}  // namespace platform
