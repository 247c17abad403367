// parkingjam_levels: writes the Parking Jam level assets and their solutions, or checks them.
//
//   parkingjam_levels generate <data folder>         write ParkingJam/LevelData<i>.json and
//                                                    ParkingJam/solutions.json, then check them
//   parkingjam_levels check <data folder> [--quick | --sample N]
//                                 check them; exit status 1 on any problem (--quick replays the
//                                 solutions only, --sample N searches every Nth level only)

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "parkingjam/model/level_data.h"
#include "platform/core/text_file.h"
#include "tools/parkingjam_levels/level_checker.h"
#include "tools/parkingjam_levels/level_maker.h"

namespace {

using namespace parkingjam;
using namespace parkingjam::levels;

int Usage() {
    std::cerr << "usage: parkingjam_levels generate|check <data folder> [--quick | --sample N] "
                 "[--quiet]\n";
    return 2;
}

// Every plan on its own thread pool slot: each level depends only on its own plan and seed.
std::vector<MadeLevel> MakeAllLevels(const std::vector<LevelPlan>& plans) {
    std::vector<MadeLevel> made(plans.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < plans.size(); i = next++) {
            made[i] = MakeLevel(plans[i]);
        }
    };
    std::vector<std::thread> threads;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned t = 0; t < count; ++t) {
        threads.emplace_back(work);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    return made;
}

bool Generate(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder / "ParkingJam");
    const std::vector<LevelPlan> plans = AllLevelPlans();
    const std::vector<MadeLevel> made = MakeAllLevels(plans);
    SolutionTable solutions;
    for (size_t i = 0; i < plans.size(); ++i) {
        const int index = plans[i].index;
        const std::filesystem::path file = dataFolder / (LevelDataResource(index) + ".json");
        if (!platform::WriteTextFileAtomic(file, WriteLevelData(made[i].data))) {
            return false;
        }
        solutions[index] = {static_cast<int>(made[i].solution.size()), made[i].solution};
        std::cout << "level " << index << ": " << made[i].data.VehicleCount() << " vehicles, "
                  << made[i].solution.size() << " swipes, " << made[i].statesSeen << " states\n";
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
        } else if (flag == "--sample" && a + 1 < argc) {
            options.sampleEvery = std::atoi(argv[++a]);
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
