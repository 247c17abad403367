// Checks the tile-bar variant's level templates: the counts of each, then shuffled deals of
// each played by a strong player; fails when a level's share won falls below the floor.
//   tilebar_levels <data folder> [--deals N] [--every K]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/tilebar_levels/level_check.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tilebar_levels <data folder> [--deals N] [--every K]\n");
        return 2;
    }
    int deals = 100;
    int every = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--deals" && value > 0) {
            deals = value;
        } else if (option == "--every" && value > 0) {
            every = value;
        } else {
            std::fprintf(stderr, "unknown option %s %s\n", argv[i], argv[i + 1]);
            return 2;
        }
    }
    int failed = 0;
    for (int n = 1; n <= tilematch::tilebar::kBarLevelCount; n += every) {
        const tilebar_levels::LevelReport report = tilebar_levels::CheckLevel(argv[1], n, deals);
        std::printf("Level%-3d won %3d of %3d %s\n", n, report.won, report.deals,
                    report.problem.c_str());
        failed += report.Passes() ? 0 : 1;
    }
    std::printf("%d level(s) below the floor of %.0f%% won or faulty\n", failed,
                tilebar_levels::kWinShareFloor * 100.0);
    return failed == 0 ? 0 : 1;
}
