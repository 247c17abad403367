#pragma once

namespace platform {
class Engine;
}

// Registers the Parking Order scenes "gameplay" and "menu" (build index -1).
void RegisterParkingOrderScenes(platform::Engine& engine);
