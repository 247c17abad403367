#pragma once

#include <functional>

#include "platform/core/color.h"
#include "platform/ui/ui_style.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

// The look of the Water Sort screens for the shared interface kit: rounded glossy buttons with a
// drop shadow, pill counters, dimmed modal cards, laid out on a 540 x 960 screen.
namespace watersort::ui {

namespace colours {
inline constexpr platform::Color kInk = platform::Color(0.13f, 0.16f, 0.30f, 1.0f);
inline constexpr platform::Color kWhite = platform::Color(1, 1, 1, 1);
inline constexpr platform::Color kGold = platform::Color(1.0f, 0.82f, 0.25f, 1.0f);
inline constexpr platform::Color kGreen = platform::Color(0.30f, 0.80f, 0.42f, 1.0f);
inline constexpr platform::Color kBlue = platform::Color(0.27f, 0.56f, 0.98f, 1.0f);
inline constexpr platform::Color kOrange = platform::Color(1.0f, 0.58f, 0.22f, 1.0f);
inline constexpr platform::Color kPink = platform::Color(0.98f, 0.38f, 0.62f, 1.0f);
inline constexpr platform::Color kPurple = platform::Color(0.56f, 0.40f, 0.96f, 1.0f);
inline constexpr platform::Color kGrey = platform::Color(0.62f, 0.66f, 0.74f, 1.0f);
}  // namespace colours

// Buttons with corners of 22 canvas units.
[[nodiscard]] const platform::UiStyle& Style();
// The style with buttons of this corner radius (half the height: a pill).
[[nodiscard]] platform::UiStyle Corner(float radius);
// The style with circular buttons.
[[nodiscard]] platform::UiStyle Round();

// The "Not enough coins" card the game and the shop show, hidden; answers its modal panel.
platform::SceneObject* MakeNotEnoughCoinsPanel(platform::Engine& engine,
                                               platform::SceneObject* canvas,
                                               std::function<void()> onOk);

}  // namespace watersort::ui
