#pragma once

// The player's colour-blind switch, kept in the preferences under a key of our own. When it is
// on, every colour that carries meaning in a game also shows a symbol, and the games draw with a
// palette that stays apart under the common colour-vision deficiencies.
namespace ColourBlindMode {

inline constexpr const char* kKey = "ColourBlindMode";

[[nodiscard]] bool IsOn();
void Set(bool on);

}  // namespace ColourBlindMode
