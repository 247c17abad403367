// The solver on the hardest shipped level of each category (most boards searched).
#include <benchmark/benchmark.h>

#include "tools/watersort_levels/level_checker.h"
#include "watersort/level_data_file.h"
#include "watersort/pour_hint.h"
#include "watersort/pour_solver.h"

namespace {

using namespace watersort;
using namespace watersort::levels;

Puzzle HardestOf(LevelsCategories category, int* number) {
    // Static, so the level settings are loaded on the first call and reused for the other
    // categories.
    static const GameLevelSettings settings = LoadGameLevelSettings();
    Puzzle hardest;
    size_t most = 0;
    const auto& levels = settings.levelsOf(category);
    for (size_t i = 0; i < levels.size(); ++i) {
        // A level that yields no puzzle is skipped but still takes up its position, so number
        // matches the level's place in the list.
        const std::optional<Puzzle> p = PlayedPuzzle(levels[i], nullptr);
        if (!p) {
            continue;
        }
        const SolveResult r = Solve(*p);
        // The strict comparison keeps the earlier level on a tie. When no level gets past zero
        // nodes, number is left untouched and a default Puzzle is returned.
        if (r.nodes > most) {
            most = r.nodes;
            hardest = *p;
            *number = static_cast<int>(i) + 1;
        }
    }
    return hardest;
}

void BM_SolveHardestLevel(benchmark::State& state) {
    const auto category = static_cast<LevelsCategories>(state.range(0));
    int number = 0;
    // The search for the hardest level solves the whole category, so it runs before the timed loop
    // and stays out of the measurement.
    const Puzzle puzzle = HardestOf(category, &number);
    SolveResult result;
    for (auto _ : state) {
        result = Solve(puzzle);
        benchmark::DoNotOptimize(result.moves.data());
    }
    state.SetLabel(std::string(CategoryName(category)) + " " + std::to_string(number) + ": " +
                   std::to_string(result.moves.size()) + " moves, " + std::to_string(result.nodes) +
                   " boards");
}
BENCHMARK(BM_SolveHardestLevel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The hint's search from the hardest Hard board as dealt: what the worker thread spends on the
// hardest hint (the frame only copies the board and polls).
void BM_PourHintHardestBoard(benchmark::State& state) {
    int number = 0;
    const Puzzle puzzle = HardestOf(LevelsCategories::Hard, &number);
    PourHint hint;
    for (auto _ : state) {
        hint = FindPourHint(puzzle);
        benchmark::DoNotOptimize(hint);
    }
    state.SetLabel("Hard " + std::to_string(number) + ": " + std::to_string(hint.movesLeft) +
                   " pours left");
}
BENCHMARK(BM_PourHintHardestBoard)->Unit(benchmark::kMillisecond);

}  // namespace
