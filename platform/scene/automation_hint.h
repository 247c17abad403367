#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"

namespace platform {

// What a hint shown on screen points at, for the automation protocol's dump: the object to
// act on, the move ("pour", "tap", "none" when no move leads to a win) and, for a move between
// two objects, the object it goes to; for a swipe, which way along the object ("forward",
// "backward") and the way on screen (pixels, y down, unit length). Empty `object` while no hint
// is shown.
class AutomationHint final : public Behaviour {
  public:
    std::string object;
    std::string move;
    std::string target;
    std::string direction;
    std::optional<glm::vec2> swipe;

    // No hint on screen any more.
    void Clear() {
        object.clear();
        move.clear();
        target.clear();
        direction.clear();
        swipe.reset();
    }
};

}  // namespace platform
