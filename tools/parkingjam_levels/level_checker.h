#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "parkingjam/model/level_data.h"
#include "parkingjam/model/swipe_model.h"
#include "tools/parkingjam_levels/solutions_file.h"

namespace parkingjam::levels {

struct CheckOptions {
    // Replays the recorded solutions without searching again: proves every level clearable and
    // every budget large enough, but not that the recorded count is the fewest.
    bool quick = false;
    // When above 1 (and not quick), searches only every sampleEvery-th level checked, from the
    // first, and replays the rest: the sanitizer build's sample.
    int sampleEvery = 0;
    bool quiet = false;  // only problems are printed
    // The asset indexes to check; empty: every shipped one (0..65, 150..159).
    std::vector<int> indexes;
};

// A solution's swipes must clear everything beside their way, and reach into what they meet, by
// at least this much, so that a vehicle a little off the model's place still plays the same.
inline constexpr int kSideMarginCm = 5;

// The smallest side margin of the swipes played from `start` (see SideMargin).
[[nodiscard]] int SmallestSideMargin(const LotModel& model, LotState state,
                                     const std::vector<Swipe>& swipes);

// The problems of one level asset (empty when it keeps every rule): its solution wins it with
// optimalSwipes swipes, a search finds no shorter one (unless quick), a boss level is one by
// number and its budget covers the count, a challenge level frees the vehicle of its number,
// the first level has the tutorial's three vehicles, and pedestrians keep to the walkway.
[[nodiscard]] std::vector<std::string> CheckLevel(int index, const LevelData& level,
                                                  const LevelSolution* solution,
                                                  const CheckOptions& options,
                                                  std::size_t* statesSeen = nullptr);

// Checks data/ParkingJam/LevelData<index>.json of the chosen indexes under `dataFolder` and
// its solutions.json; prints one line per level (unless quiet) and one per problem, each naming
// the file. Answers true when there is no problem.
[[nodiscard]] bool CheckLevelFolder(const std::filesystem::path& dataFolder,
                                    const CheckOptions& options, std::ostream& out);

}  // namespace parkingjam::levels
