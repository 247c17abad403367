#pragma once

#include "platform/render/draw_list.h"

namespace platform {

// Whether command surely leaves no pixel inside clip, so it need not be recorded. Conservative:
// anything whose reach is not known from the command alone (text, which may overflow its box)
// is never culled, and edges keep a margin for antialiasing and whole-pixel clips.
[[nodiscard]] bool LiesOutsideClip(const DrawCommand& command, const ScreenRect& clip);

}  // namespace platform
