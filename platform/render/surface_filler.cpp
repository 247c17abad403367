#include "platform/render/surface_filler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/render/pixel_blend.h"
#include "platform/render/row_spans.h"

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

using pixel_blend::Blend;
using pixel_blend::Pack;
using pixel_blend::Weight;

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
    auto blendFour = [&](__m128i d) {
        __m128i lo = _mm_unpacklo_epi8(d, zero);
        __m128i hi = _mm_unpackhi_epi8(d, zero);
        lo = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, weight), sourceTimes), half), 8);
        hi = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, weight), sourceTimes), half), 8);
        return _mm_packus_epi16(lo, hi);
    };
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(at, blendFour(_mm_loadu_si128(at)));
    }
    // The last pixels through the same blend, two or one at a time.
    if (x + 2 <= count) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        _mm_storel_epi64(at, blendFour(_mm_loadl_epi64(at)));
        x += 2;
    }
    if (x < count) {
        row[x] = static_cast<uint32_t>(
            _mm_cvtsi128_si32(blendFour(_mm_cvtsi32_si128(static_cast<int>(row[x])))));
        return;
    }
#endif
    for (; x < count; ++x) {
        Blend(row[x], r, g, b, a);
    }
}

using row_spans::FirstPixelAtOrAfter;

// The rows a call may paint, [begin, end): a band of the surface. Every decision about a shape
// is taken from the clip alone, so bands only choose which of its rows get written.
struct RowWindow {
    int begin;
    int end;
};

row_spans::Edge EdgeOf(const Vertex& a, const Vertex& b) {
    return {a.x, a.y, b.x, b.y};
}

uint32_t* Row(SDL_Surface& s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) +
                                       static_cast<ptrdiff_t>(y) * s.pitch);
}

Vertex ToVertex(const SDL_Vertex& v) {
    return {v.position.x,
            v.position.y,
            {static_cast<float>(v.color.r), static_cast<float>(v.color.g),
             static_cast<float>(v.color.b), static_cast<float>(v.color.a)}};
}

bool SameRgb(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// How a triangle (or a quad whose colours lie in one plane) colours its pixels: one colour,
// one colour with a ramp of opacity (anti-aliasing rims), colours constant along each row
// (vertical gradients), or all four channels interpolated.
class Shading {
  public:
    // Colour planes through v0, v1, v2; width is the shape's extent in x.
    Shading(const Vertex& v0, const Vertex& v1, const Vertex& v2, float width, bool rgbUniform,
            bool uniform)
        : origin_(v0), rgbUniform_(rgbUniform), uniform_(uniform) {
        rgb_[0] = static_cast<uint32_t>(v0.c[0]);
        rgb_[1] = static_cast<uint32_t>(v0.c[1]);
        rgb_[2] = static_cast<uint32_t>(v0.c[2]);
        alpha_ = static_cast<uint32_t>(v0.c[3]);
        if (uniform_) {
            return;
        }
        const float det = (v1.x - v0.x) * (v2.y - v0.y) - (v2.x - v0.x) * (v1.y - v0.y);
        const float inverse = 1.0f / det;
        for (int k = rgbUniform_ ? 3 : 0; k < 4; ++k) {
            const float d1 = v1.c[k] - v0.c[k];
            const float d2 = v2.c[k] - v0.c[k];
            dx_[k] = (d1 * (v2.y - v0.y) - d2 * (v1.y - v0.y)) * inverse;
            dy_[k] = (d2 * (v1.x - v0.x) - d1 * (v2.x - v0.x)) * inverse;
        }
        // Colours that change by less than half a step across the width are constant along
        // each row: such rows are filled as one colour.
        flatRows_ = true;
        for (int k = 0; k < 4; ++k) {
            flatRows_ = flatRows_ && std::abs(dx_[k]) * width < 0.5f;
            step_[k] = static_cast<int32_t>(dx_[k] * 65536.0f);
        }
    }

    [[nodiscard]] bool invisible() const { return uniform_ && alpha_ == 0; }
    // The plane's value of channel k at (x, y), unclamped.
    [[nodiscard]] float At(int k, float x, float y) const {
        return origin_.c[k] + dx_[k] * (x - origin_.x) + dy_[k] * (y - origin_.y);
    }

    // Calls rows(paint) with the painter for this shading, paint(row, yc, x0, x1) colouring
    // pixels [x0, x1) of the row whose centre line is yc. Choosing once per shape lets each
    // row loop be specialised.
    template <class Rows>
    void Run(Rows&& rows) const {
        const uint32_t r = rgb_[0], g = rgb_[1], b = rgb_[2], a = alpha_;
        if (uniform_) {
            rows([=](uint32_t* row, float, int x0, int x1) {
                BlendSpan(row + x0, x1 - x0, r, g, b, a);
            });
            return;
        }
        if (flatRows_) {
            rows([this](uint32_t* row, float yc, int x0, int x1) {
                uint32_t c[4];
                RoundedAt(0.5f * static_cast<float>(x0 + x1), yc, c);
                BlendSpan(row + x0, x1 - x0, c[0], c[1], c[2], c[3]);
            });
            return;
        }
        if (rgbUniform_) {
            // Whole steps in fixed point read back as the same colour on every pixel.
            const int32_t rgbSteps[4] = {0, 0, 0, step_[3]};
            rows([this, r, g, b, rgbSteps](uint32_t* row, float yc, int x0, int x1) {
                const int32_t start[4] = {static_cast<int32_t>(r << 16),
                                          static_cast<int32_t>(g << 16),
                                          static_cast<int32_t>(b << 16),
                                          Fixed(Clamped(3, static_cast<float>(x0) + 0.5f, yc))};
                pixel_blend::BlendSteps(row + x0, x1 - x0, start, rgbSteps);
            });
            return;
        }
        rows([this](uint32_t* row, float yc, int x0, int x1) {
            int32_t start[4];
            for (int k = 0; k < 4; ++k) {
                start[k] = Fixed(Clamped(k, static_cast<float>(x0) + 0.5f, yc));
            }
            pixel_blend::BlendSteps(row + x0, x1 - x0, start, step_);
        });
    }

  private:
    [[nodiscard]] float Clamped(int k, float x, float y) const {
        return std::clamp(At(k, x, y), 0.0f, 255.0f);
    }
    // All four channels at (x, y), clamped and rounded to whole steps: one row's colour.
    void RoundedAt(float x, float y, uint32_t out[4]) const {
#if defined(__SSE2__)
        const __m128 dx = _mm_mul_ps(_mm_loadu_ps(dx_), _mm_set1_ps(x - origin_.x));
        const __m128 dy = _mm_mul_ps(_mm_loadu_ps(dy_), _mm_set1_ps(y - origin_.y));
        const __m128 v = _mm_add_ps(_mm_add_ps(_mm_loadu_ps(origin_.c), dx), dy);
        const __m128 clamped = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(255.0f));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_cvttps_epi32(_mm_add_ps(clamped, _mm_set1_ps(0.5f))));
#else
        for (int k = 0; k < 4; ++k) {
            out[k] = static_cast<uint32_t>(Clamped(k, x, y) + 0.5f);
        }
#endif
    }
    // 16.16 fixed point; the half added rounds each value.
    static int32_t Fixed(float v) {
        return static_cast<int32_t>(v * 65536.0f) + 32768;
    }

    Vertex origin_;
    bool rgbUniform_;
    bool uniform_;
    bool flatRows_ = true;
    uint32_t rgb_[3];
    uint32_t alpha_;
    float dx_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float dy_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int32_t step_[4] = {0, 0, 0, 0};
};

bool Above(const SDL_Vertex* p, const SDL_Vertex* q) {
    return p->position.y < q->position.y ||
           (p->position.y == q->position.y && p->position.x < q->position.x);
}

// The rows [yBegin, yEnd) of a triangle sorted top down: in each of its two halves one edge
// is the left one throughout (which, shows in the half's middle).
template <class Paint>
void TriangleRows(SDL_Surface& surface, const SDL_Rect& clip, RowWindow window, const Vertex& a,
                  const Vertex& b, const Vertex& c, int yBegin, int yEnd, const Paint& paint) {
    // paint(row, yc, xBegin, xEnd) as Shading::Run hands it out.
    const row_spans::Edge longEdge = EdgeOf(a, c);
    const row_spans::Edge upperEdge = EdgeOf(a, b);
    const row_spans::Edge lowerEdge = EdgeOf(b, c);
    const int clipRight = clip.x + clip.w;
    const int yMiddle = std::clamp(FirstPixelAtOrAfter(b.y), yBegin, yEnd);
    auto rows = [&](int from, int to, const row_spans::Edge& shortEdge) {
        if (from >= to) {
            return;
        }
        const float middle = 0.5f * static_cast<float>(from + to);
        const bool longOnLeft = longEdge.At(middle) < shortEdge.At(middle);
        const row_spans::Edge& left = longOnLeft ? longEdge : shortEdge;
        const row_spans::Edge& right = longOnLeft ? shortEdge : longEdge;
        row_spans::ForEachSpan(
            std::max(from, window.begin), std::min(to, window.end),
            [&](int y, row_spans::FourRows& four) {
                row_spans::Between(left, right, y, clip.x, clipRight, four);
            },
            [&](int y, float yc, int xBegin, int xEnd) {
                paint(Row(surface, y), yc, xBegin, xEnd);
            });
    };
    rows(yBegin, yMiddle, upperEdge);
    rows(yMiddle, yEnd, lowerEdge);
}

void FillTriangle(SDL_Surface& surface, const SDL_Rect& clip, RowWindow window, const SDL_Vertex* a,
                  const SDL_Vertex* b, const SDL_Vertex* c) {
    if (Above(b, a))
        std::swap(a, b);
    if (Above(c, b))
        std::swap(b, c);
    if (Above(b, a))
        std::swap(a, b);
    const int yBegin = std::max(FirstPixelAtOrAfter(a->position.y), clip.y);
    const int yEnd = std::min(FirstPixelAtOrAfter(c->position.y), clip.y + clip.h);
    if (std::max(yBegin, window.begin) >= std::min(yEnd, window.end)) {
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
    const bool rgbUniform = SameRgb(a->color, b->color) && SameRgb(a->color, c->color);
    const bool uniform = rgbUniform && a->color.a == b->color.a && a->color.a == c->color.a;
    const Shading shading(v0, v1, v2, xMax - xMin, rgbUniform, uniform);
    if (!shading.invisible()) {
        shading.Run([&](const auto& paint) {
            TriangleRows(surface, clip, window, v0, v1, v2, yBegin, yEnd, paint);
        });
    }
}

// Whether every row of the corners' extent lies outside the clip. Only extents within the
// range where rows convert to int exactly qualify: beyond it the shapes' own row arithmetic
// decides, as it always did.
bool RowsOutside(const SDL_Vertex* const* corners, int count, const SDL_Rect& clip) {
    float top = corners[0]->position.y;
    float bottom = top;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, corners[i]->position.y);
        bottom = std::max(bottom, corners[i]->position.y);
    }
    constexpr float kExact = 16777216.0f;  // 2^24
    if (!(top > -kExact && bottom < kExact)) {
        return false;
    }
    return FirstPixelAtOrAfter(bottom) <= clip.y || FirstPixelAtOrAfter(top) >= clip.y + clip.h;
}

bool Convex(const Vertex v[4]) {
    float turn = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vertex& p = v[i];
        const Vertex& q = v[(i + 1) % 4];
        const Vertex& r = v[(i + 2) % 4];
        const float cross = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
        if (std::abs(cross) < 1e-6f || cross * turn < 0.0f) {
            return false;  // degenerate or not convex
        }
        turn = cross;
    }
    return true;
}

// The quad's sides that rows cross, each from its upper end; answers how many.
int QuadSides(const Vertex v[4], row_spans::Side sides[4]) {
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex* p = &v[i];
        const Vertex* q = &v[(i + 1) % 4];
        if (q->y < p->y || (q->y == p->y && q->x < p->x)) {
            std::swap(p, q);
        }
        if (q->y > p->y) {
            sides[count++] = {EdgeOf(*p, *q), p->y, q->y};
        }
    }
    return count;
}

// A quad a-b-c-d drawn as the two triangles a-b-c and a-c-d, in one pass when that changes
// nothing: it is convex and d's colour lies on the plane of the other three (as on the long
// straight pieces of anti-aliasing rims). Its outer edges are the triangles' own, computed the
// same way, so it meets its neighbours exactly as the triangles would. False when it does not
// qualify.
bool FillQuad(SDL_Surface& surface, const SDL_Rect& clip, RowWindow window,
              const SDL_Vertex* corners[4]) {
    const SDL_Rect band{clip.x, window.begin, clip.w, window.end - window.begin};
    if (RowsOutside(corners, 4, band)) {
        return true;  // nothing to draw, however the quad would be split
    }
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = ToVertex(*corners[i]);
    }
    if (!Convex(v)) {
        return false;
    }
    const bool rgbUniform = SameRgb(corners[0]->color, corners[1]->color) &&
                            SameRgb(corners[0]->color, corners[2]->color) &&
                            SameRgb(corners[0]->color, corners[3]->color);
    bool uniform = rgbUniform;
    for (int i = 1; i < 4; ++i) {
        uniform = uniform && corners[i]->color.a == corners[0]->color.a;
    }
    float xMin = v[0].x;
    float xMax = v[0].x;
    float yMin = v[0].y;
    float yMax = v[0].y;
    for (const Vertex& p : v) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    const Shading shading(v[0], v[1], v[2], xMax - xMin, rgbUniform, uniform);
    for (int k = 0; k < 4 && !uniform; ++k) {
        if (std::abs(shading.At(k, v[3].x, v[3].y) - v[3].c[k]) > 0.75f) {
            return false;
        }
    }
    const int yBegin = std::max({FirstPixelAtOrAfter(yMin), clip.y, window.begin});
    const int yEnd = std::min({FirstPixelAtOrAfter(yMax), clip.y + clip.h, window.end});
    if (yBegin >= yEnd || xMax < static_cast<float>(clip.x) ||
        xMin > static_cast<float>(clip.x + clip.w) || shading.invisible()) {
        return true;
    }
    row_spans::Side sides[4] = {{EdgeOf(v[0], v[0]), 0, 0},
                                {EdgeOf(v[0], v[0]), 0, 0},
                                {EdgeOf(v[0], v[0]), 0, 0},
                                {EdgeOf(v[0], v[0]), 0, 0}};
    const int count = QuadSides(v, sides);
    const int clipRight = clip.x + clip.w;
    shading.Run([&](const auto& paint) {
        row_spans::ForEachSpan(
            yBegin, yEnd,
            [&](int y, row_spans::FourRows& four) {
                row_spans::Across(sides, count, y, clip.x, clipRight, four);
            },
            [&](int y, float yc, int xBegin, int xEnd) {
                paint(Row(surface, y), yc, xBegin, xEnd);
            });
    });
    return true;
}

}  // namespace

void FillTriangleRows(SDL_Surface& surface, const SDL_Rect& clip, const TriangleBatch& batch,
                      int rowBegin, int rowEnd) {
    const RowWindow window{std::max(rowBegin, clip.y), std::min(rowEnd, clip.y + clip.h)};
    if (window.begin >= window.end) {
        return;
    }
    const auto& v = batch.vertices;
    const auto& idx = batch.indices;
    auto at = [&](size_t i) { return &v[static_cast<size_t>(idx[i])]; };
    size_t i = 0;
    while (i + 2 < idx.size()) {
        // TriangleBatch::AddQuad writes a-b-c then a-c-d.
        if (i + 5 < idx.size() && idx[i + 3] == idx[i] && idx[i + 4] == idx[i + 2]) {
            const SDL_Vertex* corners[4] = {at(i), at(i + 1), at(i + 2), at(i + 5)};
            if (FillQuad(surface, clip, window, corners)) {
                i += 6;
                continue;
            }
        }
        FillTriangle(surface, clip, window, at(i), at(i + 1), at(i + 2));
        i += 3;
    }
}

void FillShapeRows(SDL_Surface& surface, const SDL_Rect& clip, const TriangleShape& shape,
                   int rowBegin, int rowEnd) {
    // Every triangle and quad writes rows from the first pixel at or after its top vertex to
    // the one before the first at or after its bottom vertex.
    if (shape.bounded && (FirstPixelAtOrAfter(shape.bottom) <= rowBegin ||
                          FirstPixelAtOrAfter(shape.top) >= rowEnd)) {
        return;
    }
    FillTriangleRows(surface, clip, shape.triangles, rowBegin, rowEnd);
}

void FillTriangles(SDL_Surface& surface, const SDL_Rect& clip, const TriangleBatch& batch) {
    FillTriangleRows(surface, clip, batch, clip.y, clip.y + clip.h);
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
