#pragma once

#include <string_view>

namespace platform {

enum class ImpactStyle { Light, Medium, Heavy };

// How an impact feels on a rumble motor: strength 0..1 over a few milliseconds. Short enough
// to read as a tap rather than a buzz.
struct ImpactFeel {
    float strength;
    int milliseconds;
};

[[nodiscard]] constexpr ImpactFeel FeelOf(ImpactStyle style) noexcept {
    switch (style) {
        case ImpactStyle::Light:
            return {0.3f, 12};
        case ImpactStyle::Medium:
            return {0.6f, 20};
        case ImpactStyle::Heavy:
            return {1.0f, 30};
    }
    return {0.0f, 0};
}

[[nodiscard]] constexpr std::string_view ImpactStyleName(ImpactStyle style) noexcept {
    switch (style) {
        case ImpactStyle::Light:
            return "light";
        case ImpactStyle::Medium:
            return "medium";
        case ImpactStyle::Heavy:
            return "heavy";
    }
    return "unknown";
}

}  // namespace platform
