#pragma once

#include <vector>

#include "lotmanagement/model/level_info.h"

namespace lotmanagement {

// The lot levels of the game, smallest first.
[[nodiscard]] const std::vector<LevelInfo>& LotLevels();
// The car pools and the stand timings.
[[nodiscard]] const LotCars& LotCarPools();

}  // namespace lotmanagement
