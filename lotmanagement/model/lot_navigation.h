#pragma once

#include "lotmanagement/model/level_info.h"
#include "platform/navigation/nav_grid.h"

namespace lotmanagement {

// How the cars drive: the settings of each car's path-finding agent.
inline constexpr float kCarSpeed = 6.0f;          // metres per second
inline constexpr float kCarAcceleration = 10.0f;  // metres per second per second
inline constexpr float kCarTurnSpeed = 300.0f;    // degrees per second
inline constexpr float kCarRadius = 1.2f;         // the disc cars keep apart
inline constexpr float kCarStoppingDistance = 0.1f;
// The grid under a lot, and how far a car's centre keeps from a kerb.
inline constexpr float kLotCellSize = 0.5f;
inline constexpr float kKerbClearance = 1.0f;

// The walkable grid of a level, in its lot coordinates.
[[nodiscard]] platform::NavGrid LotGrid(const LevelInfo& level);

// About how long a car takes along a route of this length, from standing to standing: full
// speed after speeding up, slowing for the end, and a fifth more for its turns.
[[nodiscard]] float DriveSeconds(float routeLength) noexcept;

}  // namespace lotmanagement
