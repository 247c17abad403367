#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parkingjam/model/solver.h"

namespace parkingjam::levels {

struct LevelSolution {
    int optimalSwipes = 0;
    std::vector<Swipe> swipes;
};

// data/ParkingJam/solutions.json: {"<asset index>": {"optimalSwipes": n, "swipes":
// [[vehicleIndex, "forward" | "backward"], ...]}, ...}, one level a line.
using SolutionTable = std::map<int, LevelSolution>;

[[nodiscard]] std::string WriteSolutions(const SolutionTable& table);

struct SolutionsReadResult {
    std::optional<SolutionTable> table;
    std::string error;
};
[[nodiscard]] SolutionsReadResult ReadSolutions(std::string_view text);

}  // namespace parkingjam::levels
