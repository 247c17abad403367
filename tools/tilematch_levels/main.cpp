// Generates, checks and plays the Tile Match level templates.
//
//   tilematch_levels generate DATA_DIR   writes DATA_DIR/TileMatch/DM_Level/Level1..1000.json
//   tilematch_levels check DATA_DIR      checks every template's rules and plays each one
//
// Options: --deals N (deals per level, default 100), --every K (play only levels 1, 1+K, ...;
// every template's rules are still checked), --threads N, --quiet (problems and totals only).
//
// The check fails when a template breaks a rule (kinds 1-20, counts a multiple of three, level
// 1's tutorial cells) or when a level's share of deals won with the playing strategy falls below
// its floor: 95 % for levels 1-20, then a straight line down to 40 % at level 1000; or when the
// mean share of ten consecutive levels falls more than 8 points below the ten before them.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/text_file.h"
#include "tilematch/board/level_template.h"
#include "tools/tilematch_levels/level_checker.h"
#include "tools/tilematch_levels/level_generator.h"

namespace {

using namespace tilematch;
using namespace tilematch::levels;

struct Options {
    int deals = kDealsPerLevel;
    int every = 1;
    int threads = 4;
    bool quiet = false;
};

int Usage() {
    std::cerr << "usage: tilematch_levels generate|check DATA_DIR [--deals N] [--every K] "
                 "[--threads N] [--quiet]\n"
                 "floors of the share won: 95% for levels 1-20, then falling linearly to 40% at "
                 "level 1000;\nten-level means may not fall more than 8 points below the ten "
                 "before\n";
    return 2;
}

std::filesystem::path TemplateFile(const std::filesystem::path& dataDir, int level) {
    return dataDir / "TileMatch" / (TemplateResourcePath(level) + ".json");
}

// Runs work(level) for levels 1..kLevelCount on `threads` threads.
template <class Work>
void ForEachLevel(int threads, Work work) {
    std::atomic<int> next{1};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back([&] {
            for (int level = next++; level <= kLevelCount; level = next++) {
                work(level);
            }
        });
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
}

// Eases a level until it plays at least a little above its floor.
LevelTemplate GenerateLevel(int level, int deals, LevelReport& report) {
    constexpr double kMargin = 4.0;
    std::optional<LevelTemplate> best;
    // Three layouts per step of easing, so that the share lands close above the floor.
    for (int attempt = 0; attempt < 48; ++attempt) {
        LevelTemplate candidate = GenerateTemplate(level, PlanFor(level, attempt / 3),
                                                   static_cast<std::uint64_t>(attempt + 1));
        report = PlayLevel(candidate, level, deals);
        best = std::move(candidate);
        if (report.problem.empty() && report.Share() >= ShareFloor(level) + kMargin) {
            break;
        }
    }
    return *best;
}

int Generate(const std::filesystem::path& dataDir, const Options& options) {
    std::vector<LevelReport> reports(kLevelCount);
    std::atomic<bool> failed{false};
    std::filesystem::create_directories(TemplateFile(dataDir, 1).parent_path());
    ForEachLevel(options.threads, [&](int level) {
        LevelReport& report = reports[static_cast<std::size_t>(level - 1)];
        const LevelTemplate made = GenerateLevel(level, options.deals, report);
        if (!platform::WriteTextFileAtomic(TemplateFile(dataDir, level),
                                           WriteLevelTemplate(made))) {
            failed = true;
        }
    });
    for (const LevelReport& report : reports) {
        if (!options.quiet) {
            std::cout << FormatReport(report) << "\n";
        }
    }
    const std::vector<std::string> problems = FindProblems(reports);
    for (const std::string& problem : problems) {
        std::cout << "problem: " << problem << "\n";
    }
    return failed || !problems.empty() ? 1 : 0;
}

int Check(const std::filesystem::path& dataDir, const Options& options) {
    std::vector<LevelReport> reports(kLevelCount);
    ForEachLevel(options.threads, [&](int level) {
        LevelReport& report = reports[static_cast<std::size_t>(level - 1)];
        report.level = level;
        const auto text = platform::ReadTextFile(TemplateFile(dataDir, level));
        if (!text) {
            report.problem = TemplateFile(dataDir, level).string() + ": no such template";
            return;
        }
        const TemplateReadResult read = ReadLevelTemplate(*text, level);
        if (!read) {
            report.problem = read.error;
            return;
        }
        const bool play = (level - 1) % options.every == 0;
        report = PlayLevel(*read.level, level, play ? options.deals : 0);
    });
    double shares = 0.0;
    int played = 0;
    for (const LevelReport& report : reports) {
        if (report.deals > 0) {
            shares += report.Share();
            ++played;
            if (!options.quiet) {
                std::cout << FormatReport(report) << "\n";
            }
        }
    }
    const std::vector<std::string> problems = FindProblems(reports);
    for (const std::string& problem : problems) {
        std::cout << "problem: " << problem << "\n";
    }
    std::cout << kLevelCount << " templates, " << played << " played with " << options.deals
              << " deals each, mean share won " << (played ? shares / played : 0.0) << "%, "
              << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        return Usage();
    }
    Options options;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--deals" && hasValue) {
            options.deals = std::max(1, std::stoi(args[++i]));
        } else if (args[i] == "--every" && hasValue) {
            options.every = std::max(1, std::stoi(args[++i]));
        } else if (args[i] == "--threads" && hasValue) {
            options.threads = std::max(1, std::stoi(args[++i]));
        } else if (args[i] == "--quiet") {
            options.quiet = true;
        } else {
            return Usage();
        }
    }
    if (args[0] == "generate") {
        return Generate(args[1], options);
    }
    if (args[0] == "check") {
        return Check(args[1], options);
    }
    return Usage();
}
