// Frame cost of a typical game screen (about 150 shapes, 30 texts, 300 particles), drawn
// headless into the offscreen surface, and the recording alone without a display; and the
// same screen with scaled time stopped, so that every frame has the same draw list.
#include <benchmark/benchmark.h>

#include <optional>

#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "tests/platform/render/typical_screen.h"

namespace platform {
namespace {

struct Setup {
    std::optional<Display::Rasterization> display;  // none: recording only
    bool paused = false;
};

void TypicalScreenFrame(benchmark::State& state, Setup setup) {
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    if (setup.display) {
        render.AttachDisplay(Display::OpenHeadless().display);
        render.display()->SetRasterization(*setup.display);
    }
    BuildTypicalScreen(engine);
    engine.StepFrames(5);  // texts rendered, effects under way
    if (setup.paused) {
        engine.clock().timeScale = 0.0f;
        engine.StepFrames(2);
    }
    const int64_t rendersBefore = setup.display ? render.display()->textCache().renderCount() : 0;
    const int64_t rasterizedBefore = setup.display ? render.display()->frameCounts().rasterized : 0;
    int64_t commands = 0;
    for (auto _ : state) {
        engine.StepFrames(1);
        commands += static_cast<int64_t>(render.frame().commands().size());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(commands) / frames;
    if (setup.display) {
        Display& display = *render.display();
        // Text lines rendered by SDL_ttf during the timed frames: 0 when nothing changed.
        state.counters["text_renders"] =
            static_cast<double>(display.textCache().renderCount() - rendersBefore);
        state.counters["triangles"] = static_cast<double>(display.stats().triangles) / frames;
        state.counters["rasterized"] =
            static_cast<double>(display.frameCounts().rasterized - rasterizedBefore) / frames;
    }
}

// Rasterised every frame, as a window draws a changing screen.
void BM_TypicalScreenHeadless(benchmark::State& state) {
    TypicalScreenFrame(state, {Display::Rasterization::EveryFrame, false});
}
void BM_TypicalScreenRecordOnly(benchmark::State& state) {
    TypicalScreenFrame(state, {std::nullopt, false});
}
// Headless as the program runs it: nothing reads the pixels, so nothing is rasterised.
void BM_TypicalScreenHeadlessOnDemand(benchmark::State& state) {
    TypicalScreenFrame(state, {Display::Rasterization::OnDemand, false});
}
// The same draw list every frame: recorded, compared with the last one, not drawn.
void BM_UnchangedScreenHeadless(benchmark::State& state) {
    TypicalScreenFrame(state, {Display::Rasterization::OnDemand, true});
}
// The same unchanged screen drawn anyway, as every frame was before.
void BM_UnchangedScreenHeadlessEveryFrame(benchmark::State& state) {
    TypicalScreenFrame(state, {Display::Rasterization::EveryFrame, true});
}

BENCHMARK(BM_TypicalScreenHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TypicalScreenRecordOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TypicalScreenHeadlessOnDemand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UnchangedScreenHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UnchangedScreenHeadlessEveryFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace platform
