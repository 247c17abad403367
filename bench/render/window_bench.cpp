// Frames of the typical screen shown in a real window: needs a display server (run under
// xvfb-run), and reports an error without one. vsync is off so the frame cost shows; set
// SDL_RENDER_DRIVER=software to time a window without an accelerated renderer.
#include <benchmark/benchmark.h>

#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "tests/platform/render/typical_screen.h"

namespace platform {
namespace {

// paused: scaled time stands still, so every timed frame has the same draw list.
void TypicalScreenInWindow(
    benchmark::State& state, bool paused,
    Display::Rasterization rasterization = Display::Rasterization::OnDemand) {
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    WindowSettings settings;
    settings.vsync = false;
    Display::Opening opening = Display::OpenWindow(settings);
    if (!opening.display) {
        state.SkipWithError(opening.error.c_str());
        return;
    }
    opening.display->SetRasterization(rasterization);
    render.AttachDisplay(std::move(opening.display));
    BuildTypicalScreen(engine);
    engine.StepFrames(5);
    if (paused) {
        engine.clock().timeScale = 0.0f;
        engine.StepFrames(2);
    }
    for (auto _ : state) {
        SDL_PumpEvents();
        engine.StepFrames(1);
    }
    state.counters["software"] = render.display()->softwareWindow() ? 1.0 : 0.0;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TypicalScreenWindow(benchmark::State& state) {
    TypicalScreenInWindow(state, false);
}
void BM_UnchangedScreenWindow(benchmark::State& state) {
    TypicalScreenInWindow(state, true);
}
// The unchanged screen drawn and shown anyway, as every frame was before.
void BM_UnchangedScreenWindowEveryFrame(benchmark::State& state) {
    TypicalScreenInWindow(state, true, Display::Rasterization::EveryFrame);
}

BENCHMARK(BM_TypicalScreenWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_UnchangedScreenWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_UnchangedScreenWindowEveryFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
}  // namespace platform
