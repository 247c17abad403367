#pragma once

#include "platform/scene/engine.h"

// Registers "MainMenu_WaterSort" (build index 0), "Game_WaterSort" (1) and the shop,
// "Shop_WaterSort" (2).
void RegisterWaterSortScenes(platform::Engine& engine);
