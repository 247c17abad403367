// parkingorder_levels: writes the Parking Order level files, or checks a folder of them.
//
//   parkingorder_levels generate <data folder>   write Data0.json.. and check them
//   parkingorder_levels check <data folder>      check the files; exit status 1 on any problem

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "tools/parkingorder_levels/level_checker.h"
#include "tools/parkingorder_levels/level_generator.h"

namespace {

int Usage() {
    std::cerr << "usage: parkingorder_levels generate|check <data folder>\n";
    return 2;
}

bool Generate(const std::filesystem::path& folder) {
    const auto levels = parkingorder::levels::GenerateLevels();
    for (size_t n = 0; n < levels.size(); ++n) {
        const auto path = folder / ("Data" + std::to_string(n) + ".json");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << parkingorder::WriteLevelFile(levels[n].zones);
        if (!out) {
            std::cerr << path.string() << ": cannot be written\n";
            return false;
        }
    }
    std::cout << "wrote " << levels.size() << " levels to " << folder.string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return Usage();
    }
    const std::string_view command = argv[1];
    const std::filesystem::path folder = argv[2];
    if (command == "generate") {
        if (!Generate(folder)) {
            return 1;
        }
    } else if (command != "check") {
        return Usage();
    }
    return parkingorder::levels::CheckLevelFolder(folder, {}, std::cout) ? 0 : 1;
}
