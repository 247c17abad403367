// Generates and checks the Water Sort level data.
//
//   watersort_levels generate DATA_DIR   writes DATA_DIR/WaterSort/GameLevelSettings.json
//   watersort_levels check DATA_DIR      proves every level solvable and reports each one
//   watersort_levels solve DATA_DIR CATEGORY N   prints level N's shortest solution, bottles
//                                        numbered from 1 (not for levels whose colours the
//                                        game deals at random)
//
// Options: --nodes N (boards per search), --quiet (problems and totals only).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/text_file.h"
#include "tools/watersort_levels/level_checker.h"
#include "tools/watersort_levels/level_generator.h"
#include "watersort/level_data_file.h"

namespace {

using namespace watersort;
using namespace watersort::levels;

// Fixed, so that generating again with the same plan, limits and solver yields the same levels.
constexpr uint64_t kShippedSeed = 0x57A7E50A7ull;

// Exit status 2 marks a wrong command line, apart from the 1 used when a run fails or finds
// problems.
int Usage() {
    std::cerr << "usage: watersort_levels generate|check DATA_DIR [--nodes N] [--quiet]\n"
                 "       watersort_levels solve DATA_DIR CATEGORY N\n";
    return 2;
}

// Prints the findings and returns the exit status: 0 without problems, 1 otherwise. Quiet mode
// hides only the lines of levels that have no problems; deal lines, the problem list and totals
// always appear.
int Check(const GameLevelSettings& settings, const CheckOptions& options, bool quiet) {
    const CheckReport report = CheckSettings(settings, options);
    size_t optimal = 0;
    for (const LevelReport& level : report.levels) {
        // Levels with any other outcome still count in the total, so the summary shows how many
        // lack a proven shortest solution.
        optimal += level.outcome == SolveOutcome::Optimal ? 1 : 0;
        if (!quiet || !level.problems.empty()) {
            std::cout << FormatLevelReport(level) << "\n";
        }
    }
    for (const DealReport& deal : report.deals) {
        std::cout << FormatDealReport(deal) << "\n";
    }
    for (const std::string& problem : report.problems) {
        std::cout << "problem: " << problem << "\n";
    }
    std::cout << report.levels.size() << " levels, " << optimal << " with optimal solutions, "
              << report.problems.size() << " problems\n";
    return report.ok() ? 0 : 1;
}

}  // namespace

// Reads the options first, then runs one of the three commands. An unknown command matches none of
// them and ends at the usage text.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        return Usage();
    }
    CheckOptions options;
    bool quiet = false;
    // Options follow the positional arguments: `solve` has four (command, directory, category,
    // number), the other commands two. A `solve` with fewer skips this loop and gets the usage
    // text at the end.
    for (size_t i = args[0] == "solve" ? 4 : 2; i < args.size(); ++i) {
        if (args[i] == "--nodes" && i + 1 < args.size()) {
            // Stepping i here consumes the number, which would otherwise be read as an option on
            // the next pass. A trailing --nodes without a value falls through to the usage text.
            options.limits.maxNodes = std::stoul(args[++i]);
        } else if (args[i] == "--quiet") {
            quiet = true;
        } else {
            return Usage();
        }
    }
    // The extension is appended to the resource name as text; joining it with `/` would make it a
    // separate path component.
    const std::filesystem::path file =
        std::filesystem::path(args[1]) / (std::string(kLevelDataResource) + ".json");
    if (args[0] == "generate") {
        // Progress goes to the error stream, so standard output carries only the report.
        const GameLevelSettings settings =
            GenerateLevels(ShippedPlan(), kShippedSeed, options.limits,
                           [](const std::string& line) { std::cerr << line << std::endl; });
        // The file's folder has to exist before it can be written.
        std::filesystem::create_directories(file.parent_path());
        if (!platform::WriteTextFileAtomic(file, WriteGameLevelSettings(settings))) {
            return 1;
        }
        std::cout << "wrote " << file.string() << "\n";
        // The file is already written at this point, so status 1 from the check does not mean it
        // is absent. The check uses the settings in memory and the same node limit as the
        // generation.
        return Check(settings, options, quiet);
    }
    if (args[0] == "solve" && args.size() >= 4) {
        const std::optional<std::string> text = platform::ReadTextFile(file);
        if (!text) {
            return 1;
        }
        const LevelDataReadResult read = ReadGameLevelSettings(*text);
        const auto& levels = read.settings.levelsOf(CategoryFromName(args[2]));
        // Levels are numbered from 1, so number 1 selects index 0. The range test has to wait
        // until the file is read, because the category's size is not known earlier.
        const int number = std::stoi(args[3]);
        if (number < 1 || number > static_cast<int>(levels.size())) {
            return Usage();
        }
        const std::optional<Puzzle> puzzle = PlayedPuzzle(levels[number - 1], nullptr);
        const SolveResult result = puzzle ? Solve(*puzzle, options.limits) : SolveResult{};
        std::cout << DescribePuzzle(*puzzle) << "\n"
                  << SolveOutcomeName(result.outcome) << ", " << result.moves.size() << " moves:";
        for (const Pour& pour : result.moves) {
            // Bottles are shown from 1: a pour from index 2 to index 0 prints as 3>1.
            std::cout << " " << pour.from + 1 << ">" << pour.to + 1;
        }
        std::cout << "\n";
        return result.solved() ? 0 : 1;
    }
    if (args[0] == "check") {
        const std::optional<std::string> text = platform::ReadTextFile(file);
        if (!text) {
            return 1;
        }
        // Problems met while reading do not stop the run; the levels that were read are still
        // checked, but the exit status is then 1 whatever the check returns.
        const LevelDataReadResult read = ReadGameLevelSettings(*text);
        for (const std::string& problem : read.problems) {
            std::cout << "problem: " << problem << "\n";
        }
        const int status = Check(read.settings, options, quiet);
        return read.problems.empty() ? status : 1;
    }
    return Usage();
}
