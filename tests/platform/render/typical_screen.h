#pragma once

#include "platform/scene/engine.h"

namespace platform {

// A game screen of the usual weight, built from shapes: a gradient backdrop, three floors of
// rounded tiles with icons (a tile-matching board), a slot bar, about 300 particles, and an
// interface overlay with 30 texts and round icon buttons, about 150 shapes in all. The effects
// loop, so the screen stays equally busy however long it runs. Used to look at the output and
// to time a frame.
void BuildTypicalScreen(Engine& engine);

}  // namespace platform
