#include <iostream>
#include <string>
#include <vector>

#include "app/compendium_scenes.h"
#include "platform/app/app_options.h"
#include "platform/app/application.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const platform::ParsedOptions parsed = platform::ParseAppOptions(args);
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
    return app.Run(compendium::RegisterAllScenes, compendium::FirstScene(parsed.options));
}
