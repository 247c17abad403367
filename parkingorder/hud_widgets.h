#pragma once

#include "platform/ui/ui_kit.h"

namespace parkingorder {

// The game builds its interface with the shared kit.
using platform::MakeButton;
using platform::MakeCanvas;
using platform::MakeCard;
using platform::MakeCover;
using platform::MakeLabel;
using platform::MakeUiNode;

}  // namespace parkingorder
