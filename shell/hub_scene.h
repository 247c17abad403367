#pragma once

namespace platform {
class Engine;
}

// The hub "MainMenu": a card per game mode, each bound to SelectMode.
void BuildHubScene(platform::Engine& engine);
