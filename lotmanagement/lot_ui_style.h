#pragma once

#include "platform/ui/ui_style.h"

namespace lotmanagement {

// The look of Lot Management's interface: the reference screen, icons drawn from their parts,
// glossy buttons with a drop shadow.
[[nodiscard]] const platform::UiStyle& LotUiStyle();

}  // namespace lotmanagement
