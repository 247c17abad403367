// One frame of the tile-bar variant's largest level (level 20: 111 tiles on 6 floors) while
// its floors slide in and tiles fly to the bar, at 540x960: the frame loop recorded, and with
// rasterising.
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/render/display.h"
#include "tests/tilematch/tilebar_fixture.h"

namespace {

constexpr int kLargestLevel = 20;

std::unique_ptr<platform::RenderSystem> Render(bool rasterise) {
    auto render = std::make_unique<platform::RenderSystem>();
    if (rasterise) {
        auto opened = platform::Display::OpenHeadless();
        // Every frame, as a window would: this times the rasteriser.
        opened.display->SetRasterization(platform::Display::Rasterization::EveryFrame);
        render->AttachDisplay(std::move(opened.display));
    }
    return render;
}

// A fresh level each 60 frames (outside the timing): the slide, then a top tile tapped.
void RunLevelFrames(benchmark::State& state, bool rasterise) {
    tilematch::tilebar::testing::TileBarDriver driver("bench", TILEBAR_DATA_DIR, Render(rasterise));
    int frame = 1000;
    for (auto _ : state) {
        if (frame >= 60) {
            state.PauseTiming();
            platform::Prefs::SetInt("CURREN_LEVEL", kLargestLevel);
            driver.engine.LoadScene(tilematch::tilebar::kSceneTileBar);
            driver.engine.StepFrames(2);
            frame = 0;
            state.ResumeTiming();
        }
        if (frame == 40) {
            state.PauseTiming();
            driver.Tap(driver.DealtTiles().back()->object());
            state.ResumeTiming();
        }
        driver.engine.StepFrames(1);
        ++frame;
    }
}

void BM_TileBarFrameRecorded(benchmark::State& state) {
    RunLevelFrames(state, false);
}
void BM_TileBarFrameRasterised(benchmark::State& state) {
    RunLevelFrames(state, true);
}

BENCHMARK(BM_TileBarFrameRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TileBarFrameRasterised)->Unit(benchmark::kMicrosecond);

}  // namespace
