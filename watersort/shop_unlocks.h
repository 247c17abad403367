#pragma once

#include "watersort/general_game_settings.h"

namespace watersort {

// Bought items stay bought across restarts: each purchase is also stored under its key, and
// items read their unlocks back from the store (an authored unlock is never taken away).
void ApplyStoredUnlocks(GeneralGameSettings& settings);
void StoreTubeBought(int index);
void StoreBackgroundBought(int index);

}  // namespace watersort
