// Plays a tour of the program headless, every frame rasterised, and reports its slowest frames:
//   frame_tour [--top N] [--budget MS] [--unpaced-splash]
// The status is 0 when the tour was played, 1 when a step of it could not be.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "platform/core/key_value_store.h"
#include "tools/frame_tour/frame_report.h"
#include "tools/frame_tour/tour.h"

namespace {

struct Options {
    int top = 10;
    double budgetMs = 33.0;
    bool pacedSplash = true;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--top") {
            options.top = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--budget") {
            options.budgetMs = std::atof(argv[++i]);
        } else if (arg == "--unpaced-splash") {
            options.pacedSplash = false;
        } else {
            std::cerr << "usage: frame_tour [--top N] [--budget MS] [--unpaced-splash]\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        return 2;
    }
    const auto folder =
        std::filesystem::temp_directory_path() / ("frame-tour-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    int status = 0;
    try {
        frame_tour::TimedProgram program(folder.string());
        platform::Prefs::SetInt("level", frame_tour::kParkingOrderLargestLevel);
        program.Boot();
        frame_tour::PlayTour(program, options.pacedSplash);
        frame_tour::WriteFrameReport(program.frames(), options.top, options.budgetMs, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "frame_tour: " << e.what() << '\n';
        status = 1;
    }
    std::filesystem::remove_all(folder);
    return status;
}
