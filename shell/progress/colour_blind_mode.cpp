/*
 * Keeps the switch as a 0 or 1 preference, reading a missing key as off.
 */
#include "shell/progress/colour_blind_mode.h"

#include "platform/core/key_value_store.h"

namespace ColourBlindMode {

bool IsOn() {
    return platform::Prefs::GetInt(kKey, 0) != 0;
}

void Set(bool on) {
    platform::Prefs::SetInt(kKey, on ? 1 : 0);
    platform::Prefs::Save();
}

}  // namespace ColourBlindMode
