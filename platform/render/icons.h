#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

// Simple flat icons drawn from shapes, for buttons and game pieces.
enum class Icon {
    Star,
    Heart,
    Check,
    Cross,
    Arrow,  // pointing right (+x)
    Play,
    Pause,
    Home,
    Gear,
    Lock,
    Coin,
    Undo,
    Shuffle,
    Bulb,
    Plus,
    Bottle,  // outline of a bottle, neck up
    Hammer,  // head up right, handle down left
    Cone,    // a striped traffic cone
    Walker,  // a person walking to the right
    Hand,    // a hand with its finger pointing down
};

// One piece of an icon in its unit box: x right, y up, within -0.5..0.5 on both axes.
struct IconPart {
    std::vector<glm::vec2> points;
    bool stroke = false;  // false: a filled polygon (possibly concave)
    float width = 0.0f;   // stroke width in box units
    bool closed = false;  // stroke: joins the last point to the first
    float shade = 1.0f;   // multiplies the colour (below 1: darker details)
};

// The pieces in drawing order.
[[nodiscard]] std::span<const IconPart> IconParts(Icon icon);
[[nodiscard]] std::string_view IconName(Icon icon);
inline constexpr int kIconCount = static_cast<int>(Icon::Hand) + 1;

}  // namespace platform
