// Kills a saving process at random moments and checks that nothing it acknowledged was lost.
//   kill_during_save [--kills N] [--seed S] [--max-life-us U] [--folder DIR]
// Exits 0 when every round kept the last acknowledged save and no temporary file survived the
// next start; the folder (a fresh temporary one unless given) is kept for a look afterwards.

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/kill_during_save/kill_during_save.h"

namespace {

int Usage() {
    std::cerr
        << "usage: kill_during_save [--kills N] [--seed S] [--max-life-us U] [--folder DIR]\n";
    return 2;
}

std::filesystem::path FreshFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kill-during-save-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                                : std::filesystem::path();
}

}  // namespace

int main(int argc, char** argv) {
    kill_during_save::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) {
            return Usage();
        }
        const char* value = argv[++i];
        if (arg == "--kills") {
            options.kills = std::atoi(value);
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (arg == "--max-life-us") {
            options.maxLifeMicroseconds = std::atoi(value);
        } else if (arg == "--folder") {
            options.folder = value;
        } else {
            return Usage();
        }
    }
    if (options.kills < 1 || options.maxLifeMicroseconds < 0) {
        return Usage();
    }
    if (options.folder.empty() && (options.folder = FreshFolder()).empty()) {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }
    const kill_during_save::Report report = kill_during_save::KillWritersAndCheck(options);
    std::cout << "folder " << options.folder.string() << "\n"
              << kill_during_save::Summary(report) << "\n";
    return report.losses == 0 && report.staleTemporariesRemaining == 0 && report.problems.empty()
               ? 0
               : 1;
}
