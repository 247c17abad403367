#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "watersort/bottle.h"

namespace watersort {

// The random palette on the main camera, for four-colour levels.
class BottleColorGenerator final : public platform::Behaviour {
  public:
    std::vector<platform::Color> availableColors;

    BottleColorGenerator();
    // Four distinct colours, which from then on are the only ones available, shuffled into
    // one bottle's layers.
    [[nodiscard]] LayerColors DrawBottleColors();
};

}  // namespace watersort
