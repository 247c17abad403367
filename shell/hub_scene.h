#pragma once

#include <glm/vec2.hpp>

namespace platform {
class Button;
class Engine;
class SceneObject;
}  // namespace platform

class SelectMode;

// The hub "MainMenu": a card per game mode, each bound to SelectMode.
void BuildHubScene(platform::Engine& engine);

// One mode card of the hub (1 Parking Jam, 2 Parking Order, 3 Tile Match, 4 Water Sort, as
// SelectMode counts) centred at offset in parent and drawn at scale; its click selects the mode.
// Null for another index. A hub of another layout builds its cards with it.
platform::Button* MakeHubModeCard(platform::Engine& engine, platform::SceneObject* parent,
                                  SelectMode* selector, int modeIndex, glm::vec2 offset,
                                  float scale = 1.0f);

// The screen fader that lives across scene loads; made by the first hub visit of a process.
void AddScreenFaderOnce(platform::Engine& engine);
