#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/scene/engine.h"

namespace platform {

class Button;
class UiImage;
class UiText;

// Small builders for code-built interfaces, in canvas units of a 1080 x 1920 reference screen.
// `anchor` is a point of the parent (0..1 each way, y up) where the element's pivot sits.

// A root canvas scaled from the 1080 x 1920 reference to the screen.
SceneObject* MakeCanvas(Engine& engine, const std::string& name, int sortingOrder = 0);

SceneObject* MakeUiNode(Engine& engine, const std::string& name, SceneObject* parent,
                        glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});
// A full-parent rectangle of colour; a raycast target, so it blocks taps below it.
UiImage* MakeCover(Engine& engine, const std::string& name, SceneObject* parent, Color color);
UiImage* MakeCard(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                  glm::vec2 size, glm::vec2 position, Color color, float radius = 48.0f);
UiText* MakeLabel(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                  glm::vec2 size, glm::vec2 position, const std::string& text, float fontSize,
                  Color color, bool bold = true);
// A rounded button with a label and, when iconName is set, an icon left of it (or alone).
Button* MakeButton(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                   glm::vec2 size, glm::vec2 position, const std::string& label,
                   const std::string& iconName, Color color, std::function<void()> onClick);

}  // namespace platform
