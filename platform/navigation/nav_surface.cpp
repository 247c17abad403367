/*
 * Keeps the list of agents on one grid and turns their positions into a mask of the cells they
 * close to another agent.
 */
#include "platform/navigation/nav_surface.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/navigation/nav_agent.h"

namespace platform {

CellMask NavSurface::CellsAroundOthers(const NavAgent& agent, bool restingOnly) const {
    CellMask closed(static_cast<std::size_t>(grid_.columns() * grid_.rows()), 0);
    const float cell = grid_.cellSize();
    for (const NavAgent* other : agents_) {
        // The agent itself is skipped, or it would close the cells it stands on.
        if (other == &agent || !other->object().activeInHierarchy() ||
            (restingOnly && !other->isResting())) {
            continue;
        }
        const glm::vec2 centre = other->groundPosition();
        // Radii of 0.4 each and cells of 0.5 give a reach of 1.05; the half cell allows for an
        // agent standing off the middle of its cell.
        const float reach = agent.radius() + other->radius() + cell * 0.5f;
        // Unclamped bounds, so an agent off the grid closes nothing on it.
        const glm::vec2 low = glm::floor((centre - reach - grid_.area().min) / cell);
        const glm::vec2 high = glm::floor((centre + reach - grid_.area().min) / cell);
        // For an agent well off the grid, high falls below 0 or low passes the last row or column,
        // so no cell is visited.
        for (int row = std::max(0, static_cast<int>(low.y));
             row <= std::min(grid_.rows() - 1, static_cast<int>(high.y)); ++row) {
            for (int column = std::max(0, static_cast<int>(low.x));
                 column <= std::min(grid_.columns() - 1, static_cast<int>(high.x)); ++column) {
                if (glm::length(grid_.CentreOf({column, row}) - centre) < reach) {
                    closed[static_cast<std::size_t>(grid_.IndexOf({column, row}))] = 1;
                }
            }
        }
    }
    return closed;
}

void NavSurface::Register(NavAgent& agent) {
    // The list holds plain pointers without owning the agents, and registering twice changes
    // nothing.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) {
        agents_.push_back(&agent);
    }
}

void NavSurface::Unregister(NavAgent& agent) {
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

}  // namespace platform
