#include "platform/navigation/nav_surface.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/navigation/nav_agent.h"

namespace platform {

CellMask NavSurface::CellsAroundOthers(const NavAgent& agent) const {
    CellMask closed(static_cast<std::size_t>(grid_.columns() * grid_.rows()), 0);
    const float half = grid_.cellSize() * 0.5f;
    for (const NavAgent* other : agents_) {
        if (other == &agent) {
            continue;
        }
        const glm::vec2 centre = other->groundPosition();
        const float reach = (agent.radius() + other->radius()) * kAgentRoomShare + half;
        const GridCell low = grid_.CellOf(centre - glm::vec2(reach));
        const GridCell high = grid_.CellOf(centre + glm::vec2(reach));
        for (int row = low.row; row <= high.row; ++row) {
            for (int column = low.column; column <= high.column; ++column) {
                if (glm::length(grid_.CentreOf({column, row}) - centre) < reach) {
                    closed[static_cast<std::size_t>(grid_.IndexOf({column, row}))] = 1;
                }
            }
        }
    }
    return closed;
}

void NavSurface::Register(NavAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) {
        agents_.push_back(&agent);
    }
}

void NavSurface::Unregister(NavAgent& agent) {
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

}  // namespace platform
