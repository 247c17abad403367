#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/navigation/nav_grid.h"
#include "platform/navigation/nav_path.h"
#include "platform/scene/behaviour.h"

namespace platform {

class NavAgent;

// The walkable ground of one area (a lot) and the agents driving on it, which see each other to
// keep apart; the grid can be replaced at any time.
class NavSurface final : public Behaviour {
  public:
    void setGrid(NavGrid grid) { grid_ = std::move(grid); }
    [[nodiscard]] const NavGrid& grid() const noexcept { return grid_; }

    [[nodiscard]] NavPath Plan(glm::vec2 from, glm::vec2 to, const CellMask& closed = {}) const {
        return PlanPath(grid_, from, to, closed);
    }
    // The cells where `agent`'s centre would bring its body into another agent's (one on an
    // active object; only the resting ones when asked).
    [[nodiscard]] CellMask CellsAroundOthers(const NavAgent& agent, bool restingOnly) const;

    // Agents register when given this surface and leave it when destroyed or moved to another;
    // the list is walked only by agents' ticks and plans.
    [[nodiscard]] const std::vector<NavAgent*>& agents() const noexcept { return agents_; }
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);

  private:
    NavGrid grid_;
    std::vector<NavAgent*> agents_;
};

}  // namespace platform
