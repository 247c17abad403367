// Cold start to an interactive hub, headless and in-process: the program's own start-up on a
// fresh data folder (a first launch), through the consent and splash frames, until the hub
// is the active scene and has answered a tap. The frames are stepped by the automation
// protocol, as a test script steps them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/compendium_scenes.h"
#include "platform/app/app_options.h"
#include "platform/app/application.h"

namespace {

// Frames from the first scene to the hub at 60 a second (consent, then the splash).
constexpr int kFramesToHub = 273;

std::filesystem::path WriteScript(const std::filesystem::path& folder) {
    const auto path = folder / "to_hub.jsonl";
    std::ofstream script(path);
    script << "{\"frames\": " << kFramesToHub << "}\n{\"scene\": 0}\n{\"tap\": [270, 860]}\n";
    return path;
}

void BM_ColdStartToInteractiveHub(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "compendium_cold_start_bench";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const auto script = WriteScript(root);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::AppOptions options;
        options.headless = true;
        options.script = script.string();
        options.dataDir = (root / ("data" + std::to_string(run++))).string();
        std::ostringstream answers;
        std::streambuf* console = std::cout.rdbuf(answers.rdbuf());
        state.ResumeTiming();
        compendium::ApplyServiceOptions(options);
        auto app = std::make_unique<platform::Application>(options);
        app->Run(compendium::RegisterAllScenes, compendium::FirstScene(options));
        state.PauseTiming();
        app.reset();  // exit is not part of the start
        std::cout.rdbuf(console);
        if (answers.str().find("\"MainMenu\"") == std::string::npos) {
            state.SkipWithError("the hub was not reached in the expected frames");
            break;
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(root);
}

BENCHMARK(BM_ColdStartToInteractiveHub)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7);

}  // namespace
