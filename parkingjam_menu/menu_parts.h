#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/scene/engine.h"
#include "platform/scene/handle.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_style.h"

class Tarn_MainMenu;

// Builders of the menu's panels, shared by the scene's files.
namespace menu_parts {

inline constexpr platform::Color kInk = platform::Color::Hex(0x1d2433);
inline constexpr platform::Color kOrange = platform::Color::Hex(0xf7971e);
inline constexpr platform::Color kGreen = platform::Color::Hex(0x2fb344);
inline constexpr platform::Color kBlue = platform::Color::Hex(0x3b82f6);
inline constexpr platform::Color kGrey = platform::Color::Hex(0x8a94a6);

// The reference look with icons drawn from their parts and label fonts kept moderate.
[[nodiscard]] const platform::UiStyle& MenuStyle();

inline platform::Button* MakeButton(platform::Engine& e, const std::string& name,
                                    platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                                    glm::vec2 position, const std::string& label,
                                    const std::string& icon, platform::Color colour,
                                    std::function<void()> onClick) {
    return platform::MakeButton(e, name, parent, anchor, size, position, label, icon, colour,
                                std::move(onClick), MenuStyle());
}
inline platform::UiGraphic* MakeIcon(platform::Engine& e, const std::string& name,
                                     platform::SceneObject* parent, const std::string& icon,
                                     platform::Color colour, float fraction = 0.6f,
                                     glm::vec2 offset = {0, 0}) {
    return platform::MakeIcon(e, name, parent, icon, colour, fraction, offset, MenuStyle());
}
inline platform::UiText* MakeCounterPill(platform::Engine& e, const std::string& name,
                                         platform::SceneObject* parent, glm::vec2 anchor,
                                         glm::vec2 position, const std::string& icon,
                                         platform::Color colour) {
    return platform::MakeCounterPill(e, name, parent, anchor, position, icon, colour, MenuStyle());
}

// A modal panel, hidden, with a close button at its card's top right; answers the card.
platform::SceneObject* MakePanel(platform::Engine& engine, const std::string& name,
                                 platform::SceneObject* canvas, glm::vec2 size,
                                 const std::string& title, bool closeButton = true);
void OpenPanel(platform::SceneObject* panel);
void ClosePanel(platform::SceneObject* panel);
// The panel that holds card.
[[nodiscard]] platform::SceneObject* PanelOf(platform::SceneObject* card);

// A call on the menu that does nothing once the menu is gone.
std::function<void()> OnMenu(Tarn_MainMenu* menu, std::function<void(Tarn_MainMenu&)> call);

void BuildSettingsPanel(platform::Engine& engine, platform::SceneObject* canvas,
                        Tarn_MainMenu& menu);
void BuildChallengesPanel(platform::Engine& engine, platform::SceneObject* canvas,
                          Tarn_MainMenu& menu);
void BuildTasksPanel(platform::Engine& engine, platform::SceneObject* canvas, Tarn_MainMenu& menu);
void BuildStorePanel(platform::Engine& engine, platform::SceneObject* canvas, Tarn_MainMenu& menu);
// Exit and reset confirmations, the not-enough-coins popup, the gift panel.
void BuildDialogs(platform::Engine& engine, platform::SceneObject* canvas, Tarn_MainMenu& menu);

}  // namespace menu_parts
