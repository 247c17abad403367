#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

// Building blocks of the Water Sort screens, in one look: rounded glossy buttons with a drop
// shadow, pill counters, dimmed modal cards. Layout is in canvas units of a 540 x 960 screen,
// y up, anchors as in RectTransform.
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

// A root canvas scaled from a 540 x 960 layout.
platform::SceneObject* MakeCanvas(platform::Engine& engine, std::string name, int order);

// An interface object placed at `anchor` of its parent (pivot there too), `position` from it.
platform::SceneObject* Place(platform::Engine& engine, platform::SceneObject* parent,
                             std::string name, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 position = {0, 0});
// Spans the whole parent.
platform::SceneObject* Fill(platform::Engine& engine, platform::SceneObject* parent,
                            std::string name);

platform::UiImage* AddImage(platform::SceneObject* o, platform::Color colour,
                            platform::UiShape shape = platform::UiShape::RoundedRect,
                            float radius = 18.0f);
platform::UiText* AddText(platform::Engine& engine, platform::SceneObject* parent, std::string name,
                          std::string text, float size, platform::Color colour = colours::kWhite,
                          bool bold = true);
// A named icon of the renderer inside o, sized to a fraction of it.
platform::UiGraphic* AddIcon(platform::Engine& engine, platform::SceneObject* parent,
                             std::string name, std::string icon, platform::Color colour,
                             float fraction = 0.6f, glm::vec2 offset = {0, 0});

struct ButtonStyle {
    platform::Color face = colours::kBlue;
    float radius = 22.0f;
    bool round = false;  // a circle
};

// A glossy button: shadow, gradient face, a shine, an outline; a label and/or an icon.
platform::Button* MakeButton(platform::Engine& engine, platform::SceneObject* parent,
                             std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                             const ButtonStyle& style, const std::string& label,
                             const std::string& icon, std::function<void()> onClick);

// A small coloured badge at the top right of o (a price), answers its text.
platform::UiText* AddBadge(platform::Engine& engine, platform::SceneObject* parent,
                           const std::string& text, platform::Color colour);

// A pill with a coin and a number, answers the number's text.
platform::UiText* MakeCoinPill(platform::Engine& engine, platform::SceneObject* parent,
                               std::string name, glm::vec2 anchor, glm::vec2 position);

// A full-screen dim with a card in the middle; answers the card. The panel root (the card's
// parent) has an AnimatedView and starts hidden.
platform::SceneObject* MakeModal(platform::Engine& engine, platform::SceneObject* canvas,
                                 std::string name, glm::vec2 cardSize, const std::string& title,
                                 platform::Color titleColour = colours::kInk);

}  // namespace watersort::ui
