#pragma once

#include <string>

#include "lotmanagement/model/level_info.h"
#include "tools/lotmanagement_economy/level_routes.h"

namespace lotmanagement::economy {

struct EconomySettings {
    // A level must be bought out within this much play; past it the level counts as unfinished.
    double limitSeconds = 40.0 * 60.0;
    // The simulation's frame.
    double stepSeconds = 1.0 / 20.0;
};

// One level played from its start (its own free stands and points, no cash) by a player who
// sends every waiting car at once to the nearest free point that takes it, and buys the cheapest
// item on sale as soon as the cash allows.
struct LevelEconomy {
    bool finished = false;
    double allPointsSeconds = -1.0;  // when the last point was bought
    double nextLevelSeconds = -1.0;  // when the next level was bought
    int carsParked = 0;
    int carsRetreated = 0;
    long long cashEarned = 0;
    // When unfinished: the item that never became affordable.
    std::string stuck;
};

[[nodiscard]] LevelEconomy SimulateLevel(const LevelInfo& level, const LotCars& cars,
                                         const LevelRoutes& routes,
                                         const EconomySettings& settings);

}  // namespace lotmanagement::economy
