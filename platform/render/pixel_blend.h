#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Pixel arithmetic of the surface filler on 32-bit ARGB pixels: straight-alpha "over" in
// integers, and runs of pixels whose channels step linearly across a row. The four-pixel paths
// use the same integer operations as one pixel at a time, so results never depend on where a
// run starts or ends.
namespace platform::pixel_blend {

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Opacity 0..255 stretched to 0..256, so that blending by it keeps 0 and 255 exact.
inline uint32_t Weight(uint32_t a) {
    return a + (a >> 7);
}

// Straight-alpha "over" of colour (r, g, b) at opacity a, on every channel alike: the source
// counts as opaque in the alpha channel, which gives a + da * (1 - a) there. Exact for 0 and
// 255 too (weights 0 and 256), so ramps of opacity need no branch per pixel.
inline void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    const uint32_t s = Weight(a);
    const uint32_t t = 256 - s;
    const uint32_t d = dst;
    const uint32_t rb = (((r << 16) | b) * s + (d & 0x00FF00FFu) * t + 0x00800080u) >> 8;
    const uint32_t ga = (((255u << 16) | g) * s + ((d >> 8) & 0x00FF00FFu) * t + 0x00800080u) >> 8;
    dst = (rb & 0x00FF00FFu) | ((ga & 0x00FF00FFu) << 8);
}

// A 16.16 fixed-point channel value as a whole step, clamped to 0..255.
inline uint32_t Channel(int32_t f) {
    return std::min(static_cast<uint32_t>(std::max(f, 0)) >> 16, 255u);
}

#if defined(__SSE2__)

// Two pixels' channels (b, g, r, a as 16-bit lanes) blended over two pixels of d, the same
// way; source alpha lanes are ignored in favour of 255, as Blend does.
inline __m128i BlendTwo(__m128i source, __m128i d) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
    const __m128i s = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
    const __m128i t = _mm_sub_epi16(_mm_set1_epi16(256), s);
    const __m128i opaque = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i rgb = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i src = _mm_or_si128(_mm_and_si128(source, rgb), opaque);
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(src, s), _mm_mullo_epi16(d, t));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// Four pixels from four consecutive values per channel (16.16 fixed point), blended over the
// four pixels at row.
inline void BlendFourSteps(uint32_t* row, __m128i r, __m128i g, __m128i b, __m128i a) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_set1_epi16(255);
    auto channels = [&](__m128i low, __m128i high) {
        const __m128i packed = _mm_packs_epi32(_mm_srai_epi32(low, 16), _mm_srai_epi32(high, 16));
        return _mm_min_epi16(_mm_max_epi16(packed, zero), top);
    };
    const __m128i bg = channels(b, g);  // b0..b3 g0..g3
    const __m128i ra = channels(r, a);  // r0..r3 a0..a3
    const __m128i bgPairs = _mm_unpacklo_epi16(bg, _mm_srli_si128(bg, 8));
    const __m128i raPairs = _mm_unpacklo_epi16(ra, _mm_srli_si128(ra, 8));
    auto* at = reinterpret_cast<__m128i*>(row);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i first =
        BlendTwo(_mm_unpacklo_epi32(bgPairs, raPairs), _mm_unpacklo_epi8(d, zero));
    const __m128i second =
        BlendTwo(_mm_unpackhi_epi32(bgPairs, raPairs), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(at, _mm_packus_epi16(first, second));
}

#endif

// Blends count pixels whose channels (r, g, b, a in 16.16 fixed point) start at start and
// change by step per pixel, each clamped as Channel does.
inline void BlendSteps(uint32_t* row, int count, const int32_t start[4], const int32_t step[4]) {
    // Unsigned sums wrap as the running totals of one pixel at a time would.
    uint32_t f[4];
    for (int k = 0; k < 4; ++k) {
        f[k] = static_cast<uint32_t>(start[k]);
    }
    int x = 0;
#if defined(__SSE2__)
    if (count >= 4) {
        __m128i lanes[4];
        __m128i jump[4];
        for (int k = 0; k < 4; ++k) {
            const auto s = static_cast<uint32_t>(step[k]);
            lanes[k] =
                _mm_setr_epi32(static_cast<int>(f[k]), static_cast<int>(f[k] + s),
                               static_cast<int>(f[k] + 2 * s), static_cast<int>(f[k] + 3 * s));
            jump[k] = _mm_set1_epi32(static_cast<int>(4 * s));
        }
        for (; x + 4 <= count; x += 4) {
            BlendFourSteps(row + x, lanes[0], lanes[1], lanes[2], lanes[3]);
            for (int k = 0; k < 4; ++k) {
                lanes[k] = _mm_add_epi32(lanes[k], jump[k]);
            }
        }
        for (int k = 0; k < 4; ++k) {
            f[k] += static_cast<uint32_t>(x) * static_cast<uint32_t>(step[k]);
        }
    }
#endif
    for (; x < count; ++x) {
        Blend(row[x], Channel(static_cast<int32_t>(f[0])), Channel(static_cast<int32_t>(f[1])),
              Channel(static_cast<int32_t>(f[2])), Channel(static_cast<int32_t>(f[3])));
        for (int k = 0; k < 4; ++k) {
            f[k] += static_cast<uint32_t>(step[k]);
        }
    }
}

}  // namespace platform::pixel_blend
