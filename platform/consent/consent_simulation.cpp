/*
 * Holds the single settings object that the consent SDK and its form read, and maps mode names to
 * enum values.
 */
#include "platform/consent/consent_simulation.h"

#include <array>
#include <utility>

namespace platform::consent {

ConsentSimulationSettings& ConsentSimulation() {
    static ConsentSimulationSettings settings;
    return settings;
}

void ResetConsentSimulation() {
    // Assigns into the existing object, so references already handed out stay valid and see the
    // defaults.
    ConsentSimulation() = ConsentSimulationSettings{};
}

std::optional<ConsentSimulationMode> ParseConsentSimulationMode(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, ConsentSimulationMode>, 6> kNames = {{
        {"required", ConsentSimulationMode::Required},
        {"notrequired", ConsentSimulationMode::NotRequired},
        {"updateerror", ConsentSimulationMode::UpdateError},
        {"noform", ConsentSimulationMode::NoForm},
        {"formloaderror", ConsentSimulationMode::FormLoadError},
        {"formshowerror", ConsentSimulationMode::FormShowError},
    }};
    for (const auto& [name, mode] : kNames) {
        // The match is exact and case-sensitive: "noform" gives NoForm, while "NoForm" gives
        // nullopt.
        if (name == text) {
            return mode;
        }
    }
    return std::nullopt;
}

}  // namespace platform::consent
