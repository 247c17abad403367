#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/scene/engine.h"
#include "tilematch/screens/glyph.h"

namespace platform {
class Button;
class UiGraphic;
class UiImage;
class UiText;
}  // namespace platform

// Small pieces several Tile Match screens show.
namespace tilematch {

// A glyph picture on a new node.
UiGlyph* MakeGlyph(platform::Engine& engine, const std::string& name, platform::SceneObject* parent,
                   glm::vec2 anchor, glm::vec2 size, glm::vec2 position, Glyph glyph,
                   platform::Color color);
// An engine icon ("star", "coin", ...) on a new node.
platform::UiGraphic* MakeIconImage(platform::Engine& engine, const std::string& name,
                                   platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                                   glm::vec2 position, const std::string& iconName,
                                   platform::Color color);
// The current theme's picture of item kind 1..20, centred on a new node of `side` units.
platform::UiImage* MakeItemPicture(platform::Engine& engine, const std::string& name,
                                   platform::SceneObject* parent, float side, int kind);
// The label a kit button shows.
[[nodiscard]] platform::UiText* ButtonLabel(platform::Button* button);
// A round pop button showing a glyph; answers the glyph.
UiGlyph* MakeGlyphButton(platform::Engine& engine, const std::string& name,
                         platform::SceneObject* parent, glm::vec2 anchor, float side,
                         glm::vec2 position, Glyph glyph, platform::Color color,
                         std::function<void()> onClick, platform::Button** button = nullptr);
// A red diagonal bar over a switch's picture: the "off" look. Built hidden.
platform::UiImage* MakeOffMark(platform::Engine& engine, platform::SceneObject* parent);

}  // namespace tilematch
