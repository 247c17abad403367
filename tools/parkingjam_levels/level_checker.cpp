/*
 * Checks level assets and their recorded solutions against the game's rules and reports each
 * breach as text. CheckLevelFolder reads the solution table, then the levels one after another,
 * and passes each to CheckLevel, which builds the model, tests the layout, searches for the
 * shortest win unless told to be quick, and replays the recorded swipes. The helpers that test a
 * level answer with the first problem they find, or an empty string when there is none, so each
 * adds at most one problem per level.
 */
#include "tools/parkingjam_levels/level_checker.h"

#include <algorithm>
#include <climits>

#include "parkingjam/model/level_lookup.h"
#include "parkingjam/model/lot_geometry.h"
#include "parkingjam/model/swipe_model.h"
#include "parkingjam/model/templates.h"
#include "platform/core/text_file.h"

namespace parkingjam::levels {

namespace {

// Tests what depends on the asset's place in the numbering. Asset indexes count from 0 and level
// numbers from 1, so index 0 is level 1.
std::string KindProblem(int index, const LevelData& level, const LotModel& model) {
    const bool challenge = IsChallengeAsset(index);
    // A challenge asset must not be flagged as a boss, whatever IsBossLevelNumber says of its
    // index + 1.
    if (level.isBossLevel != (!challenge && IsBossLevelNumber(index + 1))) {
        return std::string("isBossLevel is ") + (level.isBossLevel ? "true" : "false") +
               " but level number " + std::to_string(index + 1) +
               (level.isBossLevel ? " is not" : " is") + " a boss level";
    }
    if (challenge) {
        const int n = index - kFirstChallengeAsset + 1;
        const int wanted = VehicleTemplateIndex(ChallengeVehicleKind(n));
        int found = 0;
        // Model vehicles and vehicleTemplateIndexArr share their order, so v addresses the same
        // vehicle in both. A wrong template is reported before the count is judged.
        for (size_t v = 0; v < model.vehicles.size(); ++v) {
            found += model.vehicles[v].isCarOutVehicle ? 1 : 0;
            if (model.vehicles[v].isCarOutVehicle && level.vehicleTemplateIndexArr[v] != wanted) {
                return "challenge " + std::to_string(n) + " must free a " +
                       std::string(VehicleTemplates()[static_cast<size_t>(wanted)].name);
            }
        }
        if (found != 1) {
            return "a challenge level needs exactly one vehicle to free, this one has " +
                   std::to_string(found);
        }
    } else if (model.carOutVehicle) {
        return "a normal level has a challenge vehicle";
    }
    if (index == 0 && level.VehicleCount() < 3) {
        return "the first level needs three vehicles for the swipe tutorial";
    }
    return {};
}

// The walkway is the strip of depth kWalkwayDepth along the lot's -z edge, so a point is on it
// when the lot contains it and its z is not above top.
std::string WalkwayProblem(const LevelData& level) {
    const LotGeometry& lot = LotOfPatch(level.envPatchIndex);
    const float top = -lot.halfDepth + kWalkwayDepth;
    for (size_t p = 0; p < level.characterWPArr.size(); ++p) {
        std::vector<glm::vec3> points = level.characterWPArr[p].waypointPOSArr;
        // The standing position is tested with the route, since it is stored apart from the
        // waypoints and could lie elsewhere.
        points.push_back(level.characterPOSArr[p]);
        for (const glm::vec3& at : points) {
            if (!lot.Contains(at.x, at.z) || at.z > top) {
                return "pedestrian " + std::to_string(p) + " leaves the walkway";
            }
        }
        if (level.characterWPArr[p].waypointsCount < 2) {
            return "pedestrian " + std::to_string(p) + " has a route of fewer than two points";
        }
    }
    if (level.hasCharactersInIt != !level.characterPOSArr.empty()) {
        return "hasCharactersInIt disagrees with the pedestrians the level has";
    }
    return {};
}

// The replay comes first because the margins further down are measured along the same swipes, and
// those tell something only if the swipes play through to a win.
std::string SolutionProblem(const LevelData& level, const LotModel& model, const LotState& start,
                            const LevelSolution& solution) {
    const std::optional<LotState> end = PlaySwipes(model, start, solution.swipes);
    if (!end || !IsWon(model, *end)) {
        return "the recorded swipes do not win the level";
    }
    if (static_cast<int>(solution.swipes.size()) != solution.optimalSwipes) {
        return "optimalSwipes is " + std::to_string(solution.optimalSwipes) + " but " +
               std::to_string(solution.swipes.size()) + " swipes are recorded";
    }
    if (const int margin = SmallestSideMargin(model, start, solution.swipes);
        margin < kSideMarginCm) {
        return "a recorded swipe passes within " + std::to_string(margin) +
               " cm of what decides it";
    }
    // A budget equal to the optimal count is enough: 14 moves for 14 swipes pass, 13 do not.
    if (level.isBossLevel && level.totalMoves < solution.optimalSwipes) {
        return "boss budget totalMoves " + std::to_string(level.totalMoves) +
               " is below the optimal " + std::to_string(solution.optimalSwipes) + " swipes";
    }
    return {};
}

std::vector<int> ShippedIndexes() {
    std::vector<int> indexes;
    for (int index = 0; index < kLevelAssetCount; ++index) {
        if (IsShippedAsset(index)) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

}  // namespace

// Plays the swipes on its own copy of the state, so the caller's start stays as it was. With no
// swipes the result is INT_MAX, which passes the minimum.
int SmallestSideMargin(const LotModel& model, LotState state, const std::vector<Swipe>& swipes) {
    int margin = INT_MAX;
    for (const Swipe& s : swipes) {
        // The margin is taken before the slide is applied, because it belongs to the position the
        // swipe starts from.
        margin = std::min(margin, SideMargin(model, state, s.vehicle, s.direction));
        ApplySlide(state, s.vehicle, Slide(model, state, s.vehicle, s.direction));
    }
    return margin;
}

// A null solution is itself a problem, but the other tests still run. *statesSeen is written only
// when a search runs, so in quick mode the caller's value stays.
std::vector<std::string> CheckLevel(int index, const LevelData& level,
                                    const LevelSolution* solution, const CheckOptions& options,
                                    std::size_t* statesSeen) {
    const LotModelResult built = BuildLotModel(level);
    // The tests below need a model, so a build error is the single problem returned.
    if (!built.model) {
        return {built.error};
    }
    std::vector<std::string> problems;
    for (const std::string& p : {KindProblem(index, level, *built.model), WalkwayProblem(level)}) {
        if (!p.empty()) {
            problems.push_back(p);
        }
    }
    if (IsWon(*built.model, built.start)) {
        problems.emplace_back("the level is won before any swipe");
    }
    if (!options.quick) {
        const SolveResult solved = SolveLevel(*built.model, built.start);
        if (statesSeen) {
            *statesSeen = solved.statesSeen;
        }
        // gaveUp separates a search that stopped early, which proves nothing, from one that found
        // no win to exist.
        if (!solved.solved) {
            problems.emplace_back(solved.gaveUp ? "the search gave up before finding a solution"
                                                : "the level cannot be won");
        } else if (solution && static_cast<int>(solved.swipes.size()) != solution->optimalSwipes) {
            // Compares the search with the stated count; SolutionProblem ties that count to the
            // recorded swipes, so together they show that the recording is a shortest one.
            problems.push_back("optimalSwipes is " + std::to_string(solution->optimalSwipes) +
                               " but the fewest swipes are " +
                               std::to_string(solved.swipes.size()));
        }
    }
    if (!solution) {
        problems.emplace_back("solutions.json has no entry for it");
    } else if (std::string p = SolutionProblem(level, *built.model, built.start, *solution);
               !p.empty()) {
        problems.push_back(std::move(p));
    }
    return problems;
}

bool CheckLevelFolder(const std::filesystem::path& dataFolder, const CheckOptions& options,
                      std::ostream& out) {
    const std::filesystem::path folder = dataFolder / "ParkingJam";
    int problems = 0;
    auto report = [&](const std::string& file, const std::string& problem) {
        out << file << ": " << problem << "\n";
        ++problems;
    };
    SolutionTable solutions;
    const std::optional<std::string> text = platform::ReadTextFile(folder / "solutions.json");
    // Without a readable table the check goes on with an empty one, so every level that can be
    // read also reports a missing entry.
    if (!text) {
        report("ParkingJam/solutions.json", "missing");
    } else if (SolutionsReadResult read = ReadSolutions(*text); !read.table) {
        report("ParkingJam/solutions.json", read.error);
    } else {
        solutions = std::move(*read.table);
    }
    const std::vector<int> indexes = options.indexes.empty() ? ShippedIndexes() : options.indexes;
    for (size_t at = 0; at < indexes.size(); ++at) {
        const int index = indexes[at];
        CheckOptions levelOptions = options;
        // Sampling goes by position in the list, not by asset index: with sampleEvery 4, positions
        // 0, 4 and 8 are searched and those between are replayed. The test for more than 1 comes
        // first and keeps 0 out of the remainder.
        levelOptions.quick = options.quick || (options.sampleEvery > 1 &&
                                               at % static_cast<size_t>(options.sampleEvery) != 0);
        const std::string file = LevelDataResource(index) + ".json";
        const std::optional<std::string> level = platform::ReadTextFile(dataFolder / file);
        const LevelDataReadResult read =
            level ? ReadLevelData(*level) : LevelDataReadResult{std::nullopt, "missing"};
        if (!read) {
            report(file, read.error);
            continue;
        }
        const auto found = solutions.find(index);
        const LevelSolution* solution = found == solutions.end() ? nullptr : &found->second;
        for (const std::string& p : CheckLevel(index, *read.level, solution, levelOptions)) {
            report(file, p);
        }
        // The summary is printed even for a level with problems, but not for one without a
        // solution.
        if (!options.quiet && solution) {
            out << file << ": " << read.level->VehicleCount() << " vehicles, "
                << read.level->hurdlePOSArr.size() << " barriers, "
                << read.level->characterPOSArr.size() << " pedestrians, optimal "
                << solution->optimalSwipes << " swipes"
                << (read.level->isBossLevel ? ", budget " + std::to_string(read.level->totalMoves)
                                            : std::string())
                << "\n";
        }
    }
    out << (problems == 0 ? "all levels pass" : std::to_string(problems) + " problems") << "\n";
    return problems == 0;
}

}  // namespace parkingjam::levels
