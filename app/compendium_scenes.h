#pragma once

#include <string>

#include "platform/app/app_options.h"

namespace platform {
class Engine;
}

namespace compendium {

// The build list: every scene of the shell and the games.
void RegisterAllScenes(platform::Engine& engine);
// The scene the program starts in when no --scene is given.
[[nodiscard]] std::string FirstScene(const platform::AppOptions& options);
// Settings of the simulated services chosen on the command line (ads, consent).
void ApplyServiceOptions(const platform::AppOptions& options);

}  // namespace compendium
