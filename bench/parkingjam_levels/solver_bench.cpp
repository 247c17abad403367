// The level tool's work on the shipped Parking Jam levels: the breadth-first solve of every
// level, the hardest one alone, and reading the level files.

#include <algorithm>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "parkingjam/model/level_data.h"
#include "parkingjam/model/level_lookup.h"
#include "parkingjam/model/solver.h"
#include "platform/core/text_file.h"

namespace {

using namespace parkingjam;

std::vector<std::string> ShippedTexts() {
    std::vector<std::string> texts;
    for (int index = 0; index < kLevelAssetCount; ++index) {
        if (!IsShippedAsset(index)) {
            continue;
        }
        const std::filesystem::path file =
            std::filesystem::path(PARKINGJAM_DATA_DIR) / (LevelDataResource(index) + ".json");
        if (std::optional<std::string> text = platform::ReadTextFile(file)) {
            texts.push_back(std::move(*text));
        }
    }
    return texts;
}

std::vector<LotModelResult> ShippedModels() {
    std::vector<LotModelResult> models;
    for (const std::string& text : ShippedTexts()) {
        if (const LevelDataReadResult read = ReadLevelData(text)) {
            models.push_back(BuildLotModel(*read.level));
        }
    }
    return models;
}

// Solves every shipped level once per iteration, as the tool's check does.
void BM_SolveAllShippedLevels(benchmark::State& state) {
    const auto models = ShippedModels();
    if (models.empty()) {
        state.SkipWithError("no level files found");
        return;
    }
    for (auto _ : state) {
        for (const LotModelResult& m : models) {
            benchmark::DoNotOptimize(SolveLevel(*m.model, m.start));
        }
    }
    state.counters["levels"] = static_cast<double>(models.size());
}
BENCHMARK(BM_SolveAllShippedLevels)->Unit(benchmark::kMillisecond);

// The level whose search keeps the most states.
void BM_SolveHardestLevel(benchmark::State& state) {
    const auto models = ShippedModels();
    if (models.empty()) {
        state.SkipWithError("no level files found");
        return;
    }
    std::vector<std::size_t> states;
    for (const LotModelResult& m : models) {
        states.push_back(SolveLevel(*m.model, m.start).statesSeen);
    }
    const auto at =
        static_cast<size_t>(std::max_element(states.begin(), states.end()) - states.begin());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveLevel(*models[at].model, models[at].start));
    }
    state.counters["states"] = static_cast<double>(states[at]);
    // Its place among the shipped levels: 0..65 normal, then the challenges.
    state.counters["shipped"] = static_cast<double>(at);
}
BENCHMARK(BM_SolveHardestLevel)->Unit(benchmark::kMillisecond);

// Reading and checking every shipped file, as the game does once per level.
void BM_ReadAllShippedLevels(benchmark::State& state) {
    const auto texts = ShippedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(ReadLevelData(text));
        }
    }
    state.counters["levels"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_ReadAllShippedLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
