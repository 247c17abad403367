// parkingjam_levels: writes the Parking Jam level assets and their solutions, or checks them.
//
//   parkingjam_levels generate <data folder>         write ParkingJam/LevelData<i>.json and
//                                                    ParkingJam/solutions.json, then check them
//   parkingjam_levels check <data folder> [--quick]  check them; exit status 1 on any problem
//                                                    (--quick replays the solutions only)

#include <filesystem>
#include <iostream>
#include <string_view>

#include "parkingjam/model/level_data.h"
#include "platform/core/text_file.h"
#include "tools/parkingjam_levels/level_checker.h"
#include "tools/parkingjam_levels/level_maker.h"

namespace {

using namespace parkingjam;
using namespace parkingjam::levels;

int Usage() {
    std::cerr << "usage: parkingjam_levels generate|check <data folder> [--quick] [--quiet]\n";
    return 2;
}

bool Generate(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder / "ParkingJam");
    SolutionTable solutions;
    for (const LevelPlan& plan : AllLevelPlans()) {
        const MadeLevel made = MakeLevel(plan);
        const std::filesystem::path file = dataFolder / (LevelDataResource(plan.index) + ".json");
        if (!platform::WriteTextFileAtomic(file, WriteLevelData(made.data))) {
            return false;
        }
        solutions[plan.index] = {static_cast<int>(made.solution.size()), made.solution};
        std::cout << std::flush;
        std::cout << "level " << plan.index << ": " << made.data.VehicleCount() << " vehicles, "
                  << made.solution.size() << " swipes, " << made.statesSeen << " states"
                  << std::endl;
    }
    return platform::WriteTextFileAtomic(dataFolder / "ParkingJam" / "solutions.json",
                                         WriteSolutions(solutions));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::string_view command = argv[1];
    const std::filesystem::path folder = argv[2];
    CheckOptions options;
    for (int a = 3; a < argc; ++a) {
        const std::string_view flag = argv[a];
        if (flag == "--quick") {
            options.quick = true;
        } else if (flag == "--quiet") {
            options.quiet = true;
        } else {
            return Usage();
        }
    }
    if (command == "generate") {
        if (!Generate(folder)) {
            return 1;
        }
    } else if (command != "check") {
        return Usage();
    }
    return CheckLevelFolder(folder, options, std::cout) ? 0 : 1;
}
