/*
 * Checks a folder of numbered level files and reports to a stream. The numbers found are first
 * tested for gaps and quantity; then each file before the first gap is read, parsed, tested for
 * symmetric links and drawable roads, and solved. A file that cannot be read, parsed or solved is
 * reported and skipped, while the other problems let its remaining checks go on, so one run shows
 * as much as possible. Every problem goes through one lambda that prints and counts it, and the
 * final count decides the answer.
 */
#include "tools/parkingorder_levels/level_checker.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "parkingorder/board/parking_board.h"
#include "parkingorder/board/solver.h"
#include "tools/parkingorder_levels/layout_geometry.h"

namespace parkingorder::levels {

namespace {

// Empty answer when the file cannot be opened; an empty file gives an empty string, which is left
// to ReadLevelFile to judge.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks up each link's target directly in zones, so the links must be valid zone indices. Stops at
// the first one-sided link.
std::optional<std::string> CheckSymmetric(const LevelFile& level) {
    for (size_t i = 0; i < level.zones.size(); ++i) {
        for (int a : level.zones[i].links) {
            const auto& back = level.zones[a].links;
            if (std::find(back.begin(), back.end(), static_cast<int>(i)) == back.end()) {
                return "zone " + std::to_string(i) + " lists zone " + std::to_string(a) +
                       ", but zone " + std::to_string(a) + " does not list zone " +
                       std::to_string(i);
            }
        }
    }
    return std::nullopt;
}

// Numbers n of the files "Data<n>.json" in the folder.
std::set<int> LevelNumbersIn(const std::filesystem::path& folder) {
    // Leading zeros do not match, so "Data01.json" is ignored and cannot pass for level 1.
    static const std::regex kName(R"(Data(0|[1-9][0-9]*)\.json)");
    std::set<int> numbers;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, match, kName)) {
            numbers.insert(std::stoi(match[1]));
        }
    }
    return numbers;
}

}  // namespace

bool CheckLevelFolder(const std::filesystem::path& folder, const CheckOptions& options,
                      std::ostream& out) {
    const std::set<int> numbers = LevelNumbersIn(folder);
    int problems = 0;
    auto problem = [&](const std::string& file, const std::string& what) {
        out << file << ": FAIL " << what << "\n";
        ++problems;
    };
    int count = 0;
    // count ends as the first missing number: with files 0, 1 and 3 it is 2, so Data3.json is
    // reported below and not opened.
    while (numbers.count(count)) {
        ++count;
    }
    for (int n : numbers) {
        if (n >= count) {
            problem("Data" + std::to_string(n) + ".json",
                    "comes after the gap at Data" + std::to_string(count) + ".json");
        }
    }
    if (count < options.minimumLevels) {
        problem(folder.string(), std::to_string(count) + " levels, at least " +
                                     std::to_string(options.minimumLevels) + " wanted");
    }
    int previousMoves = 0;
    // -1 means that no level has been solved yet; 0 would not do, since it is a possible move
    // count.
    int fewest = -1;
    int most = 0;
    for (int n = 0; n < count; ++n) {
        const std::string file = "Data" + std::to_string(n) + ".json";
        const auto text = ReadWhole(folder / file);
        if (!text) {
            problem(file, "cannot be read");
            continue;
        }
        const LevelReadResult read = ReadLevelFile(*text);
        if (!read) {
            problem(file, read.error);
            continue;
        }
        const LevelFile& level = *read.level;
        std::vector<std::vector<int>> links;
        for (const auto& z : level.zones) {
            links.push_back(z.links);
        }
        // RoadsOf merges both directions of a link, so a one-sided link would go unseen here;
        // CheckSymmetric works on the level itself for that reason.
        const auto roads = RoadsOf(links);
        if (auto asymmetric = CheckSymmetric(level)) {
            problem(file, *asymmetric);
        }
        if (auto misfit = CheckRoadsFitLayout(roads)) {
            problem(file, *misfit);
        }
        const ParkingBoard board = ParkingBoard::FromLevel(level);
        const auto solution = SolveBoard(board);
        if (!solution) {
            problem(file, "unsolvable: no sequence of moves parks every car");
            // Without a solution there is no move count, so the level takes no part in the
            // comparisons below.
            continue;
        }
        const int moves = static_cast<int>(solution->taps.size());
        out << file << ": " << level.zones.size() << " zones, " << roads.size()
            << " roads, optimal " << moves << " moves (" << solution->statesVisited
            << " boards searched)\n";
        if (moves == 0) {
            problem(file, "already solved at the start");
        }
        if (n == 0 && moves > options.tutorialMaxMoves) {
            problem(file, "the tutorial takes " + std::to_string(moves) + " moves, at most " +
                              std::to_string(options.tutorialMaxMoves) + " wanted");
        }
        if (moves < previousMoves) {
            problem(file, "optimal " + std::to_string(moves) + " moves, fewer than the " +
                              std::to_string(previousMoves) + " of the level before");
        }
        // Keeps the highest count so far, so a dip does not lower the bar: after 5 and 4 moves, a
        // third level with 4 is reported too.
        previousMoves = std::max(previousMoves, moves);
        fewest = fewest < 0 ? moves : std::min(fewest, moves);
        most = std::max(most, moves);
    }
    if (problems == 0) {
        out << count << " levels, all solvable, optimal " << fewest << ".." << most << " moves\n";
    } else {
        out << problems << " problem(s) in " << folder.string() << "\n";
    }
    return problems == 0;
}

}  // namespace parkingorder::levels
