// One frame of Tile Match's largest board (level 980: 129 tiles on 7 floors) while its tiles fly
// in, at 540x960: the frame loop with every tile's sprites recorded, with and without
// rasterising.
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/render/display.h"
#include "tests/tilematch/play_fixture.h"

namespace {

constexpr int kLargestLevel = 980;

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

// The board flies in during its first 1.3 s; the scene is loaded anew outside the timing.
void RunFlyInFrames(benchmark::State& state, bool rasterise) {
    tilematch::testing::PlayDriver driver("bench", Render(rasterise));
    platform::Prefs::SetInt("CURR_LEVEL", kLargestLevel);
    tilematch::Config::LoadAll();
    int frame = 1000;
    for (auto _ : state) {
        if (frame >= 75) {
            state.PauseTiming();
            driver.engine.LoadScene(tilematch::kScenePlay);
            driver.engine.StepFrames(2);
            frame = 0;
            state.ResumeTiming();
        }
        driver.engine.StepFrames(1);
        ++frame;
    }
    state.SetLabel(std::to_string(tilematch::GameLevelManager::instance->listItemTileDatas.size()) +
                   " tiles");
}

void BM_FrameFlyInRecorded(benchmark::State& state) {
    RunFlyInFrames(state, false);
}
void BM_FrameFlyInRasterised(benchmark::State& state) {
    RunFlyInFrames(state, true);
}

BENCHMARK(BM_FrameFlyInRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameFlyInRasterised)->Unit(benchmark::kMicrosecond);

}  // namespace
