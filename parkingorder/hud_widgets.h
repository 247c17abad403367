#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/color.h"
#include "platform/scene/engine.h"

namespace platform {
class Button;
class UiImage;
class UiText;
}  // namespace platform

namespace parkingorder {

// Small builders for the game's interface, in canvas units of a 1080 x 1920 reference screen.
// `anchor` is a point of the parent (0..1 each way, y up) where the element's pivot sits.

platform::SceneObject* MakeUiNode(platform::Engine& engine, const std::string& name,
                                  platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position = {0, 0});
// A full-parent rectangle of colour; a raycast target, so it blocks taps below it.
platform::UiImage* MakeCover(platform::Engine& engine, const std::string& name,
                             platform::SceneObject* parent, platform::Color color);
platform::UiImage* MakeCard(platform::Engine& engine, const std::string& name,
                            platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 position, platform::Color color, float radius = 48.0f);
platform::UiText* MakeLabel(platform::Engine& engine, const std::string& name,
                            platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 position, const std::string& text, float fontSize,
                            platform::Color color, bool bold = true);
// A rounded button with a label and, when iconName is set, an icon left of it (or alone).
platform::Button* MakeButton(platform::Engine& engine, const std::string& name,
                             platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 position, const std::string& label,
                             const std::string& iconName, platform::Color color,
                             std::function<void()> onClick);

}  // namespace parkingorder
