// Tile Match's hint on its largest board (level 980: 129 tiles on 7 floors) as dealt: frames of
// the "Play" scene from the Hint button's press until the hint shows, beside frames with no
// search, and the strategy's answer itself.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "tests/tilematch/play_fixture.h"
#include "tilematch/hint_guide.h"

namespace {

constexpr int kLargestLevel = 980;

// Argument 1: Hint pressed, frames timed until it shows (the level is opened anew, untimed, for
// the next search); 0: the same frames with no search.
void BM_FrameWhileTapHintSearches(benchmark::State& state) {
    tilematch::testing::PlayDriver driver("hint_bench");
    driver.StartLevel(kLargestLevel);
    const bool searching = state.range(0) == 1;
    double worstMs = 0.0;
    int searches = 0;
    int frames = 0;
    for (auto _ : state) {
        if (searching && !tilematch::TileHintGuide::instance->waiting()) {
            state.PauseTiming();
            if (searches > 0) {
                driver.StartLevel(kLargestLevel);
            }
            tilematch::TileHintGuide::instance->HintPressed();
            ++searches;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        driver.engine.StepFrames(1);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        worstMs = std::max(worstMs, took.count());
        ++frames;
    }
    state.counters["worst_ms"] = worstMs;
    if (searching) {
        state.counters["frames_per_search"] = static_cast<double>(frames) / searches;
    }
}
BENCHMARK(BM_FrameWhileTapHintSearches)
    ->ArgName("searching")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

void BM_TapHintLargestBoard(benchmark::State& state) {
    tilematch::testing::PlayDriver driver("hint_bench_search");
    driver.StartLevel(kLargestLevel);
    const tilematch::BoardPlay board = tilematch::testing::PlayDriver::ModelOfBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tilematch::AdviseTap(board));
    }
    state.SetLabel(std::to_string(board.TileCount()) + " tiles");
}
BENCHMARK(BM_TapHintLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
