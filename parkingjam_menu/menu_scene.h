#pragma once

namespace platform {
class Engine;
}

// Registers the hub "MainMenu" with the Parking Jam menu on it, in place of the shell's hub.
void RegisterParkingJamMenuScenes(platform::Engine& engine);

// Builds that hub: the top bar, the Parking Jam play block with its entries, the other games'
// cards, and the menu's panels (settings, store, challenges, tasks, dialogs).
void BuildParkingJamMenuScene(platform::Engine& engine);
