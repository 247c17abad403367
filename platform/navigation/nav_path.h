#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/navigation/nav_grid.h"

namespace platform {

enum class NavPathStatus { Complete, NoPath };

// A planned route over the ground plane: the corners from the start to the goal (both included
// when the route exists), straight between corners, and its length along them.
struct NavPath {
    NavPathStatus status = NavPathStatus::NoPath;
    std::vector<glm::vec2> corners;
    float length = 0.0f;
    [[nodiscard]] bool found() const noexcept { return status == NavPathStatus::Complete; }
};

// How far (in cells) a start or goal inside an obstacle's clearance is moved to the nearest
// walkable cell; the route still begins and ends at the exact points given.
inline constexpr int kNavSnapCells = 3;

// A* over the grid's 8 neighbours (a diagonal step only where both side cells are open, so no
// corner is cut), then the corners that the straight lines between them can skip are dropped.
[[nodiscard]] NavPath PlanPath(const NavGrid& grid, glm::vec2 from, glm::vec2 to,
                               const CellMask& closed = {});

}  // namespace platform
