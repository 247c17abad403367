#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the command line asks of the program.
struct AppOptions {
    bool headless = false;
    std::string script;  // automation script file, "-" for standard input
    int screenWidth = 540;
    int screenHeight = 960;
    std::string dataDir;  // persistent-data folder; empty: the per-user default
    std::string startScene;
    std::optional<uint64_t> seed;
    std::optional<int> memoryMb;
    std::string network;     // none | carrier | lan; empty: lan
    std::string ads;         // fill | nofill | skip | fail; empty: fill
    std::string consent;     // sdk | dialog; empty: sdk
    std::string consentSdk;  // how the simulated consent SDK answers; empty: required
    bool showHelp = false;
};

struct ParsedOptions {
    AppOptions options;
    std::vector<std::string> errors;  // one line per bad argument
};

[[nodiscard]] ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
[[nodiscard]] std::string AppUsage(const std::string& program);

}  // namespace platform
