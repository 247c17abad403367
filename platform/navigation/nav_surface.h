#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/navigation/nav_grid.h"
#include "platform/navigation/nav_path.h"
#include "platform/scene/behaviour.h"

namespace platform {

class NavAgent;

// The walkable ground of one area (a lot) and the agents driving on it. Agents enabled on the
// surface see each other to keep apart; the grid can be replaced at any time.
class NavSurface final : public Behaviour {
  public:
    void setGrid(NavGrid grid) { grid_ = std::move(grid); }
    [[nodiscard]] const NavGrid& grid() const noexcept { return grid_; }

    [[nodiscard]] NavPath Plan(glm::vec2 from, glm::vec2 to, const CellMask& closed = {}) const {
        return PlanPath(grid_, from, to, closed);
    }
    // The cells that the other enabled agents' bodies would touch with `agent`'s body.
    [[nodiscard]] CellMask CellsAroundOthers(const NavAgent& agent) const;

    // Agents register while enabled on this surface; the list is walked only by agents' ticks.
    [[nodiscard]] const std::vector<NavAgent*>& agents() const noexcept { return agents_; }
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);

  private:
    NavGrid grid_;
    std::vector<NavAgent*> agents_;
};

}  // namespace platform
