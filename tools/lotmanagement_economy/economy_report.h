#pragma once

#include <string>
#include <vector>

#include "lotmanagement/model/level_info.h"
#include "tools/lotmanagement_economy/economy_sim.h"

namespace lotmanagement::economy {

struct LevelReport {
    int level = 0;  // 1-based
    LevelEconomy economy;
    float longestDriveSeconds = 0.0f;
    std::vector<std::string> faults;
};

// Checks and simulates every level; a level's faults include its layout and car faults, an
// unfinished economy, and finishing no later than the level before it.
[[nodiscard]] std::vector<LevelReport> CheckLevels(const std::vector<LevelInfo>& levels,
                                                   const LotCars& cars,
                                                   const EconomySettings& settings);

// "m:ss" for a time in seconds.
[[nodiscard]] std::string Clock(double seconds);

}  // namespace lotmanagement::economy
