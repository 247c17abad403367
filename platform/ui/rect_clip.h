#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

// Cuts what its object's children draw to the object's rectangle, and lets hits on them count
// only inside it (a scrolling list's viewport).
class RectClip final : public Behaviour {};

}  // namespace platform
