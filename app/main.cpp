/*
 * Turns the command line into options, settles help and bad arguments on the spot, and otherwise
 * hands the application a callback that fills its engine with scenes, plus the scene to begin in.
 * The exit code is 0 for help, 2 for bad arguments, 70 after an escaped exception, and otherwise
 * whatever the application's run returns.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/compendium_scenes.h"
#include "platform/app/app_options.h"
#include "platform/app/application.h"
#include "platform/scene/engine.h"
#include "shell/assembly/shell_scenes.h"

namespace {

int RunProgram(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const platform::ParsedOptions parsed = platform::ParseAppOptions(args);
    // Help wins over errors: a command line holding both prints the usage on standard output and
    // returns 0.
    if (parsed.options.showHelp) {
        std::cout << platform::AppUsage("compendium");
        return 0;
    }
    if (!parsed.errors.empty()) {
        for (const std::string& e : parsed.errors) {
            std::cerr << "compendium: " << e << '\n';
        }
        std::cerr << platform::AppUsage("compendium");
        return 2;
    }
    compendium::ApplyServiceOptions(parsed.options);
    platform::Application app(parsed.options);
    const bool startsInAGame = !parsed.options.startScene.empty();
    return app.Run(
        [startsInAGame](platform::Engine& engine) {
            compendium::RegisterAllScenes(engine);
            if (startsInAGame) {
                // Without the boot scenes a game still finds its ad service and analytics.
                AddPersistentServices(engine);
            }
        },
        compendium::FirstScene(parsed.options));
}

}  // namespace

int main(int argc, char** argv) {
    // The last guard: a fault that escapes the game ends with a message, not an abort.
    try {
        return RunProgram(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "compendium: stopped by an internal error: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "compendium: stopped by an internal error\n";
    }
    // Reached only from the catch blocks, since the try block returns.
    return 70;
}
