/*
 * Holds the simulation settings in one object and maps mode names both ways through a single
 * table, so parsing and printing a mode cannot disagree.
 */
#include "platform/ads/ad_simulation.h"

#include <array>
#include <utility>

namespace platform::ads {
namespace {

constexpr std::array<std::pair<std::string_view, AdSimulationMode>, 4> kModeNames = {{
    {"fill", AdSimulationMode::Fill},
    {"nofill", AdSimulationMode::NoFill},
    {"skip", AdSimulationMode::Skip},
    {"fail", AdSimulationMode::Fail},
}};

}  // namespace

AdSimulationSettings& AdSimulation() {
    static AdSimulationSettings settings;
    return settings;
}

void ResetAdSimulation() {
    // Assigns over the same object, so references taken earlier from AdSimulation() stay valid and
    // read the defaults.
    AdSimulation() = AdSimulationSettings{};
}

// The match is exact and case-sensitive: "Fill" gives nullopt.
std::optional<AdSimulationMode> ParseAdSimulationMode(std::string_view text) {
    for (const auto& [name, mode] : kModeNames) {
        if (name == text) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view AdSimulationModeName(AdSimulationMode mode) noexcept {
    for (const auto& [name, value] : kModeNames) {
        if (value == mode) {
            return name;
        }
    }
    return "unknown";
}

}  // namespace platform::ads
