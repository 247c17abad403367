#pragma once

#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace parkingjam {

// The templates a level is built from, one per entry of the model's template tables: vehicles
// (tag "Draggable", built inactive for the generator to set up), barriers (tag and layer
// "Hurdle"), pedestrians (tag "granny", the route walker on child 0, route points go under
// child 1, the accident camera on child 2), and the swipe tutorial with its pointing hand.
void RegisterLotTemplates(platform::Engine& engine);

[[nodiscard]] std::vector<std::string> VehicleTemplateNames();
[[nodiscard]] std::vector<std::string> HurdleTemplateNames();
[[nodiscard]] std::vector<std::string> CharacterTemplateNames();
inline constexpr const char* kTutorialTemplate = "pj_swipe_tutorial";
inline constexpr const char* kHandPointerTemplate = "pj_hand_pointer";

}  // namespace parkingjam
