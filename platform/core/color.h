/*
 * A small colour value whose operations can run at compile time. Nothing clamps: results stay in
 * 0..1 only when the inputs do.
 */
#pragma once

#include <cstdint>

namespace platform {

// Linear RGBA with components in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // 0xRRGGBB or, with alpha, 0xRRGGBBAA when hasAlpha is true.
    [[nodiscard]] static constexpr Color Hex(uint32_t rgb, bool hasAlpha = false) {
        // With alpha, red moves up to the top byte: 0xFF000080 gives red 1 and alpha 128/255,
        // about 0.5. Without it the top byte is ignored and alpha is 1.
        if (hasAlpha) {
            return {((rgb >> 24) & 0xFF) / 255.0f, ((rgb >> 16) & 0xFF) / 255.0f,
                    ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
        }
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                1.0f};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        // t is not limited, so values outside 0..1 extrapolate: from 0 to 1 with t = 1.5 gives
        // 1.5.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares the floats exactly, so colours reached by different arithmetic may differ.
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace platform
