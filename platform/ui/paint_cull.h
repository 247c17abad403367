#pragma once

#include "platform/render/draw_list.h"

namespace platform {

// Whether command surely leaves no pixel inside clip, so it need not be recorded. Conservative:
// text is bounded generously (it may overflow its box), anything whose reach cannot be told
// from the command alone (turned text) is kept, and edges keep a margin for antialiasing and
// whole-pixel clips.
[[nodiscard]] bool LiesOutsideClip(const DrawCommand& command, const ScreenRect& clip);

}  // namespace platform
