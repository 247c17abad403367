/*
 * Loads one level template, validates its counts and measures how many seeded shuffles of it can
 * be won. An early return leaves the deal count at zero with the problem text set.
 */
#include "tools/tilebar_levels/level_check.h"

#include <fstream>
#include <random>
#include <sstream>

namespace tilebar_levels {

using tilematch::tilebar::BarBoard;
using tilematch::tilebar::BarLevel;

std::vector<int> DealForSeed(const BarLevel& level, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    // The engine's sequence is fixed by the standard, unlike the results of its distributions, so
    // the remainder is taken by hand: lo 2 and hiExclusive 5 give 2 to 4.
    return tilematch::tilebar::ShuffledKinds(level, [&random](int lo, int hiExclusive) {
        return lo + static_cast<int>(random() % static_cast<std::uint64_t>(hiExclusive - lo));
    });
}

LevelReport CheckLevel(const std::filesystem::path& data, int number, int deals) {
    LevelReport report{number, {}, 0, 0};
    std::ifstream in(data / (tilematch::tilebar::BarLevelResourcePath(number) + ".json"));
    if (!in) {
        report.problem = "no template";
        return report;
    }
    std::stringstream text;
    text << in.rdbuf();
    const tilematch::tilebar::BarLevelRead read = tilematch::tilebar::ReadBarLevel(text.str());
    if (!read) {
        report.problem = read.error;
        return report;
    }
    report.problem = tilematch::tilebar::TripleCountProblem(*read.level);
    if (!report.problem.empty()) {
        return report;
    }
    for (int deal = 0; deal < deals; ++deal) {
        const BarBoard board(*read.level, DealForSeed(*read.level, 1000u * number + deal));
        ++report.deals;
        // A board already won needs no taps, so it counts without a search.
        report.won += board.Won() || !tilematch::tilebar::FindWinningTaps(board).empty() ? 1 : 0;
    }
    return report;
}

}  // namespace tilebar_levels
