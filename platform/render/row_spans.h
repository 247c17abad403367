#pragma once

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where shapes cross pixel rows, for the surface filler: edges crossed by row centres and the
// pixel spans between them, four rows at a time. Thin shapes (anti-aliasing rims, particles)
// cross many rows with one pixel or none, where this per-row work is all there is; the four
// rows are computed with the same single-precision operations in the same order as one row
// at a time, so the pixels covered do not depend on the path taken.
namespace platform::row_spans {

// An edge from (x0, y0) down to (x1, y1), crossed by row centres. The same two end points
// always give the same slope and crossings, which is what keeps shared edges free of gaps and
// overlaps.
struct Edge {
    float x0, y0, slope;
    Edge(float ax, float ay, float bx, float by)
        : x0(ax), y0(ay), slope(by > ay ? (bx - ax) / (by - ay) : 0.0f) {}
    [[nodiscard]] float At(float yc) const { return x0 + (yc - y0) * slope; }
};

// The first pixel whose centre is at or right of (below) edge: ceil(edge - 0.5) without a
// library call.
inline int FirstPixelAtOrAfter(float edge) {
    const float e = edge - 0.5f;
    const int i = static_cast<int>(e);
    return static_cast<float>(i) < e ? i + 1 : i;
}

// An outer edge of a convex shape from its upper end; a row centre yc crosses it when
// top <= yc < bottom.
struct Side {
    Edge edge;
    float top;
    float bottom;
};

// Pixels [begin[i], end[i]) of row y + i, already clipped; empty when begin >= end.
struct FourRows {
    int begin[4];
    int end[4];
};

#if defined(__SSE2__)

inline __m128 RowCentres(int y) {
    return _mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(y, y + 1, y + 2, y + 3)), _mm_set1_ps(0.5f));
}

inline __m128 Crossings(const Edge& e, __m128 yc) {
    return _mm_add_ps(_mm_set1_ps(e.x0),
                      _mm_mul_ps(_mm_sub_ps(yc, _mm_set1_ps(e.y0)), _mm_set1_ps(e.slope)));
}

// FirstPixelAtOrAfter on four values: truncation, then one more where it fell short.
inline __m128i FirstPixels(__m128 edge) {
    const __m128 e = _mm_sub_ps(edge, _mm_set1_ps(0.5f));
    const __m128i i = _mm_cvttps_epi32(e);
    return _mm_sub_epi32(i, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(i), e)));
}

inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

inline void Store(__m128 left, __m128 right, int clipLeft, int clipRight, FourRows& out) {
    const __m128i lo = _mm_set1_epi32(clipLeft);
    const __m128i hi = _mm_set1_epi32(clipRight);
    const __m128i begin = FirstPixels(left);
    const __m128i end = FirstPixels(right);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out.begin),
                     Select(_mm_cmpgt_epi32(begin, lo), begin, lo));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out.end),
                     Select(_mm_cmplt_epi32(end, hi), end, hi));
}

// Rows y..y+3 between a left and a right edge.
inline void Between(const Edge& left, const Edge& right, int y, int clipLeft, int clipRight,
                    FourRows& out) {
    const __m128 yc = RowCentres(y);
    Store(Crossings(left, yc), Crossings(right, yc), clipLeft, clipRight, out);
}

// Rows y..y+3 of a convex shape: from the leftmost to the rightmost side each row crosses.
inline void Across(const Side* sides, int count, int y, int clipLeft, int clipRight,
                   FourRows& out) {
    const __m128 yc = RowCentres(y);
    __m128 left = _mm_set1_ps(1e30f);
    __m128 right = _mm_set1_ps(-1e30f);
    for (int i = 0; i < count; ++i) {
        const __m128 crossed = _mm_and_ps(_mm_cmple_ps(_mm_set1_ps(sides[i].top), yc),
                                          _mm_cmplt_ps(yc, _mm_set1_ps(sides[i].bottom)));
        const __m128 x = Crossings(sides[i].edge, yc);
        left = _mm_or_ps(_mm_and_ps(crossed, _mm_min_ps(x, left)), _mm_andnot_ps(crossed, left));
        right = _mm_or_ps(_mm_and_ps(crossed, _mm_max_ps(x, right)), _mm_andnot_ps(crossed, right));
    }
    Store(left, right, clipLeft, clipRight, out);
}

#else

inline void Between(const Edge& left, const Edge& right, int y, int clipLeft, int clipRight,
                    FourRows& out) {
    for (int i = 0; i < 4; ++i) {
        const float yc = static_cast<float>(y + i) + 0.5f;
        out.begin[i] = std::max(FirstPixelAtOrAfter(left.At(yc)), clipLeft);
        out.end[i] = std::min(FirstPixelAtOrAfter(right.At(yc)), clipRight);
    }
}

inline void Across(const Side* sides, int count, int y, int clipLeft, int clipRight,
                   FourRows& out) {
    for (int r = 0; r < 4; ++r) {
        const float yc = static_cast<float>(y + r) + 0.5f;
        float left = 1e30f;
        float right = -1e30f;
        for (int i = 0; i < count; ++i) {
            if (sides[i].top <= yc && yc < sides[i].bottom) {
                const float x = sides[i].edge.At(yc);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        out.begin[r] = std::max(FirstPixelAtOrAfter(left), clipLeft);
        out.end[r] = std::min(FirstPixelAtOrAfter(right), clipRight);
    }
}

#endif

// Calls paint(y, yc, begin, end) for every non-empty row of [from, to), four rows' spans at a
// time from spans(y, four).
template <class Spans, class Paint>
void ForEachSpan(int from, int to, const Spans& spans, const Paint& paint) {
    FourRows four;
    for (int y = from; y < to; y += 4) {
        spans(y, four);
        const int rows = std::min(4, to - y);
        for (int i = 0; i < rows; ++i) {
            if (four.begin[i] < four.end[i]) {
                paint(y + i, static_cast<float>(y + i) + 0.5f, four.begin[i], four.end[i]);
            }
        }
    }
}

}  // namespace platform::row_spans
