/*
 * Builds a level's navigation grid and estimates how long a drive along a route takes.
 */
#include "lotmanagement/model/lot_navigation.h"

#include <cmath>

namespace lotmanagement {

platform::NavGrid LotGrid(const LevelInfo& level) {
    return platform::NavGrid(level.ground, kLotCellSize, kKerbClearance, level.obstacles);
}

float DriveSeconds(float routeLength) noexcept {
    constexpr float kTurnAllowance = 1.2f;
    // Speeding up and slowing down each cover v^2 / 2a.
    const float ramps = kCarSpeed * kCarSpeed / kCarAcceleration;
    // Below 3.6 m the car never reaches full speed, so the time is two equal ramps; 36 m gives 6.6
    // s before the allowance.
    const float seconds = routeLength >= ramps
                              ? routeLength / kCarSpeed + kCarSpeed / kCarAcceleration
                              : 2.0f * std::sqrt(routeLength / kCarAcceleration);
    return seconds * kTurnAllowance;
}

}  // namespace lotmanagement
