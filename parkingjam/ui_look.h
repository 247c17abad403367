#pragma once

#include "platform/ui/ui_style.h"

namespace parkingjam {

// The interface look of the game: round, bright buttons with a shadow, white cards with a
// golden rim, a light coin pill, icons drawn from their shape parts.
[[nodiscard]] const platform::UiStyle& Style();

}  // namespace parkingjam
