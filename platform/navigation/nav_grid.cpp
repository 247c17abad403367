/*
 * Turns a rectangle of ground and its obstacle boxes into a grid of walkable cells, then answers
 * point and line queries on it. The constructor tests each cell's centre once and stores the
 * result, so later checks are array lookups. A caller's mask can close further cells for one
 * query.
 */
#include "platform/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace platform {
namespace {

// The comparisons are strict, so a centre exactly on the grown edge stays walkable: with min.x 2
// and grow 0.5, x = 1.5 is outside.
bool InsideGrown(const NavBox& box, float grow, glm::vec2 point) {
    return point.x > box.min.x - grow && point.x < box.max.x + grow && point.y > box.min.y - grow &&
           point.y < box.max.y + grow;
}

}  // namespace

NavGrid::NavGrid(NavBox area, float cellSize, float clearance, const std::vector<NavBox>& obstacles)
    : area_(area), cellSize_(std::max(cellSize, 0.01f)), clearance_(std::max(clearance, 0.0f)) {
    const glm::vec2 size = glm::max(area.max - area.min, glm::vec2(0.0f));
    // Rounding up may carry the last column past the area: a width of 10.2 with cells of 1 gives
    // 11 columns.
    columns_ = std::max(1, static_cast<int>(std::ceil(size.x / cellSize_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(size.y / cellSize_)));
    walkable_.assign(static_cast<std::size_t>(columns_) * rows_, 1);
    for (int index = 0; index < columns_ * rows_; ++index) {
        const glm::vec2 centre = CentreOf(CellAt(index));
        const bool blocked = std::any_of(obstacles.begin(), obstacles.end(), [&](const NavBox& b) {
            return InsideGrown(b, clearance_, centre);
        });
        walkable_[static_cast<std::size_t>(index)] = blocked ? 0 : 1;
    }
}

bool NavGrid::Contains(GridCell cell) const noexcept {
    return cell.column >= 0 && cell.row >= 0 && cell.column < columns_ && cell.row < rows_;
}

bool NavGrid::IsWalkable(GridCell cell) const noexcept {
    return Contains(cell) && walkable_[static_cast<std::size_t>(IndexOf(cell))] != 0;
}

GridCell NavGrid::CellOf(glm::vec2 point) const noexcept {
    const glm::vec2 local = (point - area_.min) / cellSize_;
    return {std::clamp(static_cast<int>(std::floor(local.x)), 0, columns_ - 1),
            std::clamp(static_cast<int>(std::floor(local.y)), 0, rows_ - 1)};
}

glm::vec2 NavGrid::CentreOf(GridCell cell) const noexcept {
    return area_.min + (glm::vec2(cell.column, cell.row) + 0.5f) * cellSize_;
}

bool NavGrid::IsOpen(GridCell cell, const CellMask& closed) const noexcept {
    if (!IsWalkable(cell)) {
        return false;
    }
    const auto index = static_cast<std::size_t>(IndexOf(cell));
    // Cells past the end of the mask count as open, which lets an empty mask close nothing.
    return index >= closed.size() || closed[index] == 0;
}

bool NavGrid::HasLineOfSight(glm::vec2 from, glm::vec2 to, const CellMask& closed) const noexcept {
    const float length = glm::length(to - from);
    // At least one step avoids dividing by zero when both points coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (cellSize_ * 0.25f))));
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 point = from + (to - from) * (static_cast<float>(i) / steps);
        // Unlike CellOf this does not clamp, so a sample off the grid fails; floor puts -0.2 in
        // column -1, where a bare cast would give 0.
        const glm::vec2 local = (point - area_.min) / cellSize_;
        const GridCell cell{static_cast<int>(std::floor(local.x)),
                            static_cast<int>(std::floor(local.y))};
        if (!IsOpen(cell, closed)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
