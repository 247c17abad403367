#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

// Cells closed for one query beside the grid's own obstacles (by NavGrid::IndexOf), for example
// the cells other agents stand on; empty means none.
using CellMask = std::vector<std::uint8_t>;

// An axis-aligned rectangle of the ground plane, in world x (glm x) and world z (glm y).
struct NavBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// A cell of a navigation grid: column along x, row along z.
struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Which parts of a rectangular area of the ground plane an agent's centre may cross. A cell is
// walkable when its centre lies outside every obstacle grown by the clearance (the agents'
// radius), so a path through walkable cells keeps the whole agent off the obstacles.
class NavGrid {
  public:
    NavGrid() = default;
    // Cells of cellSize (> 0) covering area; cells outside the area are never walkable.
    NavGrid(NavBox area, float cellSize, float clearance, const std::vector<NavBox>& obstacles);

    [[nodiscard]] int columns() const noexcept { return columns_; }
    [[nodiscard]] int rows() const noexcept { return rows_; }
    [[nodiscard]] float cellSize() const noexcept { return cellSize_; }
    [[nodiscard]] float clearance() const noexcept { return clearance_; }
    [[nodiscard]] const NavBox& area() const noexcept { return area_; }

    [[nodiscard]] bool Contains(GridCell cell) const noexcept;
    [[nodiscard]] bool IsWalkable(GridCell cell) const noexcept;
    // Walkable and not closed in `closed`.
    [[nodiscard]] bool IsOpen(GridCell cell, const CellMask& closed) const noexcept;
    [[nodiscard]] int IndexOf(GridCell cell) const noexcept {
        return cell.row * columns_ + cell.column;
    }
    [[nodiscard]] GridCell CellAt(int index) const noexcept {
        return {index % columns_, index / columns_};
    }
    // The cell holding a ground point (clamped to the grid) and a cell's centre.
    [[nodiscard]] GridCell CellOf(glm::vec2 point) const noexcept;
    [[nodiscard]] glm::vec2 CentreOf(GridCell cell) const noexcept;
    // Whether every point of the segment lies in open cells (sampled finer than a cell).
    [[nodiscard]] bool HasLineOfSight(glm::vec2 from, glm::vec2 to,
                                      const CellMask& closed = {}) const noexcept;

  private:
    NavBox area_;
    float cellSize_ = 1.0f;
    float clearance_ = 0.0f;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> walkable_;
};

}  // namespace platform
