#pragma once

#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/color.h"

namespace platform {

// The arithmetic a value tween needs: the change from a to b, a plus a change, and a blend
// that gives exactly a at 0 and exactly b at 1.
template <class T>
struct ValueMath {
    static T Difference(const T& a, const T& b) { return b - a; }
    static T Add(const T& a, const T& change) { return a + change; }
    static T Scale(const T& change, float k) { return change * k; }
    static T Blend(const T& a, const T& b, float t) { return a * (1.0f - t) + b * t; }
};

template <>
struct ValueMath<Color> {
    static Color Difference(const Color& a, const Color& b) {
        return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a};
    }
    static Color Add(const Color& a, const Color& c) {
        return {a.r + c.r, a.g + c.g, a.b + c.b, a.a + c.a};
    }
    static Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
    static Color Blend(const Color& a, const Color& b, float t) {
        const float s = 1.0f - t;
        return {a.r * s + b.r * t, a.g * s + b.g * t, a.b * s + b.b * t, a.a * s + b.a * t};
    }
};

template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> ||
                                   std::is_same_v<T, glm::vec3> || std::is_same_v<T, Color>;

}  // namespace platform
