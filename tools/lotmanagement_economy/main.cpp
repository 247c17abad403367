// lotmanagement_economy: checks the Lot Management levels and simulates each one's economy.
//
//   lotmanagement_economy [--limit-minutes N]
//
// For each level it prints when a player who sends every car at once and buys the cheapest item
// as soon as possible owns every point and buys the next level. Exit status 1 when a level has
// a fault: a layout or route fault, a car that no point takes, a countdown shorter than a drive,
// a level not bought out within the limit (40 minutes by default), or a level finished no later
// than the one before it.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "lotmanagement/model/lot_levels.h"
#include "tools/lotmanagement_economy/economy_report.h"

namespace {

using lotmanagement::economy::Clock;

void Print(const lotmanagement::economy::LevelReport& report) {
    const auto& e = report.economy;
    std::printf(
        "level %d  all points %6s  next level %6s  parked %4d  retreated %3d  "
        "earned %7lld  longest drive %4.1f s\n",
        report.level, Clock(e.allPointsSeconds).c_str(), Clock(e.nextLevelSeconds).c_str(),
        e.carsParked, e.carsRetreated, e.cashEarned,
        static_cast<double>(report.longestDriveSeconds));
    for (const std::string& fault : report.faults) {
        std::printf("  level %d: %s\n", report.level, fault.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    lotmanagement::economy::EconomySettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--limit-minutes" && i + 1 < argc) {
            settings.limitSeconds = std::atof(argv[++i]) * 60.0;
        } else {
            std::cerr << "usage: lotmanagement_economy [--limit-minutes N]\n";
            return 2;
        }
    }
    const auto reports = lotmanagement::economy::CheckLevels(
        lotmanagement::LotLevels(), lotmanagement::LotCarPools(), settings);
    int faults = 0;
    for (const auto& report : reports) {
        Print(report);
        faults += static_cast<int>(report.faults.size());
    }
    std::printf("%zu levels, %d faults (limit %s per level)\n", reports.size(), faults,
                Clock(settings.limitSeconds).c_str());
    return faults == 0 ? 0 : 1;
}
