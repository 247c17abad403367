/*
 * Turns a colour into what one kind of sight perceives and measures how far apart two such colours
 * look. Channels are decoded from sRGB, mixed by the sight's matrix, clamped, and carried through
 * XYZ to Lab. Closest sends each pair of a palette along that path and keeps the smallest
 * distance. Nothing is kept between calls but constant matrices, so the functions can be called in
 * any order.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/color.h"

// Colours as seen with the common colour-vision deficiencies, and how far apart two colours
// look. Dichromacy follows Machado, Oliveira and Fernandes (2009) at severity 1.0: one matrix
// per deficiency on linear RGB, clamped to the gamut. Distances are CIE76 differences in CIELAB
// under D65.
namespace colour_vision {

enum class Sight { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Sight, 4> kSights{Sight::Normal, Sight::Protanopia, Sight::Deuteranopia,
                                              Sight::Tritanopia};

// The enum value is the index into kNames, so the names must stay in the order of Sight.
inline std::string SightName(Sight sight) {
    constexpr const char* kNames[] = {"normal", "protanopia", "deuteranopia", "tritanopia"};
    return kNames[static_cast<int>(sight)];
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Each matrix row sums to 1 within rounding, so greys look the same to every sight and only hues
// shift.
inline const Matrix& MatrixOf(Sight sight) {
    static const Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                                     {0.114503, 0.786281, 0.099216},
                                     {-0.003882, -0.048116, 1.051998}}};
    static const Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}}};
    static const Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                                     {-0.078411, 0.930809, 0.147602},
                                     {0.004733, 0.691367, 0.303900}}};
    switch (sight) {
        case Sight::Protanopia:
            return kProtanopia;
        case Sight::Deuteranopia:
            return kDeuteranopia;
        case Sight::Tritanopia:
            return kTritanopia;
        case Sight::Normal:
            break;
    }
    return kIdentity;
}

struct Lab {
    double l, a, b;
};

inline double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Lab LabSeen(const platform::Color& c, Sight sight) {
    const std::array<double, 3> in{ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    const Matrix& m = MatrixOf(sight);
    std::array<double, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        // Negative coefficients can leave the gamut: pure blue under protanopia gives red
        // -0.204868, which becomes 0.
        rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    }
    const double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
    auto f = [](double t) {
        // The cube root is too steep near zero, so a line takes over there. Both branches give
        // 6/29 at the threshold, which leaves no jump.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    // Dividing by the D65 white point brings white to L 100 with a and b near 0; its y is already
    // 1.
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

inline double DeltaE76(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

// The closest two colours of the set look to one sight, and which they are.
struct ClosestPair {
    // Larger than any real distance, so the first pair compared replaces it. It is also what a set
    // of fewer than two colours returns.
    double distance = 1e9;
    size_t first = 0, second = 0;
};

inline ClosestPair Closest(const std::vector<platform::Color>& colours, Sight sight) {
    ClosestPair closest;
    for (size_t i = 0; i < colours.size(); ++i) {
        // With j below i each pair is measured once, and first is the lower index. On a tie the
        // pair found earlier stays.
        for (size_t j = 0; j < i; ++j) {
            const double d = DeltaE76(LabSeen(colours[i], sight), LabSeen(colours[j], sight));
            if (d < closest.distance) {
                closest = {d, j, i};
            }
        }
    }
    return closest;
}

}  // namespace colour_vision
