#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parkingorder::levels {

// A road as the pair of zones it joins, lower index first.
using Road = std::pair<int, int>;

// The roads of a level's links, each pair once.
[[nodiscard]] std::vector<Road> RoadsOf(const std::vector<std::vector<int>>& links);

// Whether the roads can be drawn on the authored zone layout: no two roads cross and no road
// runs over a zone it does not join. Answers the first problem found.
[[nodiscard]] std::optional<std::string> CheckRoadsFitLayout(const std::vector<Road>& roads);

}  // namespace parkingorder::levels
