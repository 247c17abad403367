/*
 * Plans a route between two ground points on a NavGrid. PlanPath maps both points to cells, moves
 * closed ones to open cells nearby, and runs an A* search between them. The resulting cell
 * centres, with the exact end points around them, are then thinned to the corners where the route
 * turns, and the length is summed over those. A failed snap or search returns early with the
 * default NoPath status and no corners.
 */
#include "platform/navigation/nav_path.h"

#include <array>
#include <cmath>
#include <limits>
#include <queue>

#include <glm/geometric.hpp>

namespace platform {
namespace {

constexpr float kDiagonal = 1.41421356f;

struct Step {
    int dc;
    int dr;
    float cost;
};
constexpr std::array<Step, 8> kSteps = {{{1, 0, 1.0f},
                                         {-1, 0, 1.0f},
                                         {0, 1, 1.0f},
                                         {0, -1, 1.0f},
                                         {1, 1, kDiagonal},
                                         {1, -1, kDiagonal},
                                         {-1, 1, kDiagonal},
                                         {-1, -1, kDiagonal}}};

// Keeps references to the grid and the mask, so both must outlive the search. The three arrays are
// indexed by NavGrid::IndexOf and reset by each Run.
class CellSearch {
  public:
    CellSearch(const NavGrid& grid, const CellMask& closed) : grid_(grid), closed_(closed) {}

    [[nodiscard]] bool Open(GridCell cell) const { return grid_.IsOpen(cell, closed_); }

    // The cells from start to goal (both included), or empty when the goal cannot be reached.
    std::vector<GridCell> Run(GridCell start, GridCell goal) {
        const auto count = static_cast<std::size_t>(grid_.columns() * grid_.rows());
        cost_.assign(count, std::numeric_limits<float>::infinity());
        parent_.assign(count, -1);
        done_.assign(count, 0);
        using Entry = std::pair<float, int>;
        // std::greater puts the lowest estimated total on top; equal totals go to the lower cell
        // index.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
        const int startIndex = grid_.IndexOf(start);
        cost_[static_cast<std::size_t>(startIndex)] = 0.0f;
        frontier.push({Estimate(start, goal), startIndex});
        while (!frontier.empty()) {
            const int index = frontier.top().second;
            frontier.pop();
            // A cell is pushed again whenever its cost drops, so older entries for it may still be
            // queued and are skipped here.
            if (done_[static_cast<std::size_t>(index)] != 0) {
                continue;
            }
            done_[static_cast<std::size_t>(index)] = 1;
            // Tested when popped, not when first reached, since a cheaper way to the goal may
            // still be queued until then.
            if (index == grid_.IndexOf(goal)) {
                return Trace(index);
            }
            Expand(grid_.CellAt(index), goal, frontier);
        }
        return {};
    }

  private:
    // Octile distance: exact on an open grid with these step costs.
    static float Estimate(GridCell a, GridCell b) {
        const float dx = std::abs(static_cast<float>(a.column - b.column));
        const float dy = std::abs(static_cast<float>(a.row - b.row));
        // Diagonal steps cover the shorter axis and straight ones the rest: 5 columns and 2 rows
        // give 5 + 0.414 * 2, about 5.83.
        return std::max(dx, dy) + (kDiagonal - 1.0f) * std::min(dx, dy);
    }

    template <class Frontier>
    void Expand(GridCell cell, GridCell goal, Frontier& frontier) {
        const float here = cost_[static_cast<std::size_t>(grid_.IndexOf(cell))];
        for (const Step& step : kSteps) {
            const GridCell next{cell.column + step.dc, cell.row + step.dr};
            const bool diagonal = step.dc != 0 && step.dr != 0;
            if (!Open(next) || (diagonal && (!Open({cell.column + step.dc, cell.row}) ||
                                             !Open({cell.column, cell.row + step.dr})))) {
                continue;
            }
            const int nextIndex = grid_.IndexOf(next);
            const float cost = here + step.cost;
            if (cost < cost_[static_cast<std::size_t>(nextIndex)]) {
                cost_[static_cast<std::size_t>(nextIndex)] = cost;
                parent_[static_cast<std::size_t>(nextIndex)] = grid_.IndexOf(cell);
                frontier.push({cost + Estimate(next, goal), nextIndex});
            }
        }
    }

    std::vector<GridCell> Trace(int index) const {
        std::vector<GridCell> cells;
        // Follows parents back to the start, whose parent stays -1 because no way back to it can
        // beat cost 0; inserting at the front puts the start first.
        for (int at = index; at >= 0; at = parent_[static_cast<std::size_t>(at)]) {
            cells.insert(cells.begin(), grid_.CellAt(at));
        }
        return cells;
    }

    const NavGrid& grid_;
    const CellMask& closed_;
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<std::uint8_t> done_;
};

// Keeps a corner only where the straight line from the last kept corner to the point after it
// would leave the walkable cells.
std::vector<glm::vec2> PullString(const NavGrid& grid, const CellMask& closed,
                                  const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> corners{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (!grid.HasLineOfSight(corners.back(), points[i + 1], closed)) {
            corners.push_back(points[i]);
        }
    }
    corners.push_back(points.back());
    return corners;
}

// Moves a closed cell to the open cell nearest to `point` within kNavSnapCells.
bool SnapToOpen(const NavGrid& grid, const CellSearch& search, glm::vec2 point, GridCell& cell) {
    if (search.Open(cell)) {
        return true;
    }
    const GridCell centre = cell;
    float best = std::numeric_limits<float>::infinity();
    for (int dr = -kNavSnapCells; dr <= kNavSnapCells; ++dr) {
        for (int dc = -kNavSnapCells; dc <= kNavSnapCells; ++dc) {
            const GridCell candidate{centre.column + dc, centre.row + dr};
            // Measured from the exact point, not from the closed cell's centre, so the side the
            // point lies on decides; ties keep the first candidate in row order. Candidates off
            // the grid fail Open.
            const float distance = glm::length(grid.CentreOf(candidate) - point);
            if (distance < best && search.Open(candidate)) {
                best = distance;
                cell = candidate;
            }
        }
    }
    // best stays infinite when none of the 7 by 7 cells is open, and cell is then unchanged.
    return best < std::numeric_limits<float>::infinity();
}

}  // namespace

NavPath PlanPath(const NavGrid& grid, glm::vec2 from, glm::vec2 to, const CellMask& closed) {
    CellSearch search(grid, closed);
    GridCell start = grid.CellOf(from);
    GridCell goal = grid.CellOf(to);
    const GridCell unsnappedStart = start;
    const GridCell unsnappedGoal = goal;
    NavPath path;
    if (!SnapToOpen(grid, search, from, start) || !SnapToOpen(grid, search, to, goal)) {
        return path;
    }
    const std::vector<GridCell> cells = search.Run(start, goal);
    if (cells.empty()) {
        return path;
    }
    // A snapped end keeps its cell's centre, so the route first reaches open ground.
    const int first = start == unsnappedStart ? 1 : 0;
    // An unsnapped end cell is dropped, as the exact point replaces its centre: with 5 cells and
    // neither end snapped, centres 1 to 3 are used. When both points share one open cell, first is
    // 1 and last is -1, so no centre is added.
    const int last = static_cast<int>(cells.size()) - (goal == unsnappedGoal ? 2 : 1);
    std::vector<glm::vec2> points{from};
    for (int i = first; i <= last; ++i) {
        points.push_back(grid.CentreOf(cells[static_cast<std::size_t>(i)]));
    }
    points.push_back(to);
    // A snapped end point lies in a cell that is not open, so sight tests from or to it fail and
    // the open centre next to it stays a corner.
    path.corners = PullString(grid, closed, points);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        path.length += glm::length(path.corners[i] - path.corners[i - 1]);
    }
    path.status = NavPathStatus::Complete;
    return path;
}

}  // namespace platform
