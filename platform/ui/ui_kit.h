#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_style.h"

namespace platform {

class Button;
class UiGraphic;
class UiText;

// Small builders for code-built interfaces, in canvas units of the style's reference screen
// (1080 x 1920 for the reference style). Every builder takes (engine, name, parent, ...).
// `anchor` is a point of the parent (0..1 each way, y up) where the element's pivot sits.

// A root canvas scaled from the style's reference screen to the screen.
SceneObject* MakeCanvas(Engine& engine, const std::string& name, int sortingOrder = 0,
                        const UiStyle& style = ReferenceUiStyle());

SceneObject* MakeUiNode(Engine& engine, const std::string& name, SceneObject* parent,
                        glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});
// An empty node spanning the whole parent.
SceneObject* MakeFillNode(Engine& engine, const std::string& name, SceneObject* parent);
// A shape of colour on an existing node.
UiImage* AddImage(SceneObject* node, Color color, UiShape shape = UiShape::RoundedRect,
                  float radius = 0.0f);
// A full-parent rectangle of colour; a raycast target, so it blocks taps below it.
UiImage* MakeCover(Engine& engine, const std::string& name, SceneObject* parent, Color color);
UiImage* MakeCard(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                  glm::vec2 size, glm::vec2 position, Color color, float radius = 48.0f);
UiText* MakeLabel(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                  glm::vec2 size, glm::vec2 position, const std::string& text, float fontSize,
                  Color color, bool bold = true);
// A label spanning the whole parent.
UiText* MakeFillLabel(Engine& engine, const std::string& name, SceneObject* parent,
                      const std::string& text, float fontSize, Color color = Color::White(),
                      bool bold = true);
// A named icon centred in the parent (plus offset), a square of `fraction` of its shorter side.
UiGraphic* MakeIcon(Engine& engine, const std::string& name, SceneObject* parent,
                    const std::string& iconName, Color color, float fraction = 0.6f,
                    glm::vec2 offset = {0, 0}, const UiStyle& style = ReferenceUiStyle());
// A button with a label and, when iconName is set, an icon beside or above it (or alone), in
// the style's button look.
Button* MakeButton(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                   glm::vec2 size, glm::vec2 position, const std::string& label,
                   const std::string& iconName, Color color, std::function<void()> onClick,
                   const UiStyle& style = ReferenceUiStyle());
// A small coloured badge at the top right of the parent (a price); answers its text.
UiText* MakeBadge(Engine& engine, SceneObject* parent, const std::string& text, Color color,
                  const UiStyle& style = ReferenceUiStyle());
// A pill with an icon at its left and a number at its right; answers the number's text.
UiText* MakeCounterPill(Engine& engine, const std::string& name, SceneObject* parent,
                        glm::vec2 anchor, glm::vec2 position, const std::string& iconName,
                        Color iconColor, const UiStyle& style = ReferenceUiStyle());
// A full-screen dim with a card in the middle; answers the card. The panel (the card's parent)
// opens and closes with an AnimatedView; it is active until hidden.
SceneObject* MakeModal(Engine& engine, const std::string& name, SceneObject* canvas,
                       glm::vec2 cardSize, const std::string& title, Color titleColor,
                       const UiStyle& style = ReferenceUiStyle());

}  // namespace platform
