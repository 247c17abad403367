/*
 * Builds one report per level: it measures routes, checks layout and cars against them, and
 * simulates the economy only if those checks find no fault. Neighbouring levels are then compared
 * by finishing time, so the levels must come in play order. Faults gather as text in the reports.
 */
#include "tools/lotmanagement_economy/economy_report.h"

#include <algorithm>
#include <cmath>

#include "lotmanagement/model/lot_navigation.h"

namespace lotmanagement::economy {
namespace {

float LongestDrive(const LevelRoutes& routes) {
    float longest = 0.0f;
    for (const std::vector<float>& lengths : routes.standToPoint) {
        for (const float length : lengths) {
            longest = std::max(longest, DriveSeconds(length));
        }
    }
    return longest;
}

LevelReport CheckLevel(const LevelInfo& level, const LotCars& cars, const EconomySettings& settings,
                       int number) {
    LevelReport report;
    report.level = number;
    const LevelRoutes routes = MeasureRoutes(level);
    report.longestDriveSeconds = LongestDrive(routes);
    report.faults = CheckLayout(level, routes);
    const std::vector<std::string> carFaults = CheckCars(level, cars, routes);
    report.faults.insert(report.faults.end(), carFaults.begin(), carFaults.end());
    // The economy keeps its defaults on this path, with finished false, which also keeps this
    // level out of the comparisons in CheckLevels.
    if (!report.faults.empty()) {
        return report;  // routes or cars are missing: the economy would mislead
    }
    report.economy = SimulateLevel(level, cars, routes, settings);
    if (!report.economy.finished) {
        report.faults.push_back("not finished within " + Clock(settings.limitSeconds) + ": " +
                                report.economy.stuck + " never became affordable");
    }
    return report;
}

}  // namespace

std::vector<LevelReport> CheckLevels(const std::vector<LevelInfo>& levels, const LotCars& cars,
                                     const EconomySettings& settings) {
    std::vector<LevelReport> reports;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        reports.push_back(CheckLevel(levels[i], cars, settings, static_cast<int>(i) + 1));
        if (i == 0) {
            continue;
        }
        // Both references are taken after the push_back, which may move the reports; taken earlier
        // they could dangle.
        const LevelEconomy& before = reports[i - 1].economy;
        LevelReport& now = reports.back();
        // Equal times count as a fault too: 600 s after 600 s is reported. In the text, the
        // zero-based i is also the 1-based number of the level before.
        if (before.finished && now.economy.finished &&
            now.economy.nextLevelSeconds <= before.nextLevelSeconds) {
            now.faults.push_back("finished in " + Clock(now.economy.nextLevelSeconds) +
                                 ", no longer than level " + std::to_string(i) + "'s " +
                                 Clock(before.nextLevelSeconds));
        }
    }
    return reports;
}

std::string Clock(double seconds) {
    if (seconds < 0.0) {
        return "-";
    }
    // Rounding comes before the split, so 59.6 becomes 60 and gives 1:00. Hours stay in minutes:
    // 3600 gives 60:00.
    const long total = std::lround(seconds);
    const long rest = total % 60;
    return std::to_string(total / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace lotmanagement::economy
