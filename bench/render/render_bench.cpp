// Frame cost of a typical game screen (about 150 shapes, 30 texts, 300 particles), drawn
// headless into the offscreen surface, and the recording alone without a display.
#include <benchmark/benchmark.h>

#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "tests/platform/render/typical_screen.h"

namespace platform {
namespace {

void TypicalScreenFrame(benchmark::State& state, bool withDisplay) {
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    if (withDisplay) {
        render.AttachDisplay(Display::OpenHeadless().display);
    }
    BuildTypicalScreen(engine);
    engine.StepFrames(5);  // texts rendered, effects under way
    const int64_t rendersBefore = withDisplay ? render.display()->textCache().renderCount() : 0;
    int64_t commands = 0;
    for (auto _ : state) {
        engine.StepFrames(1);
        commands += static_cast<int64_t>(render.frame().commands().size());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(commands) / frames;
    if (withDisplay) {
        const Display& display = *render.display();
        // Text lines rendered by SDL_ttf during the timed frames: 0 when nothing changed.
        state.counters["text_renders"] =
            static_cast<double>(render.display()->textCache().renderCount() - rendersBefore);
        state.counters["triangles"] = static_cast<double>(display.stats().triangles) / frames;
    }
}

void BM_TypicalScreenHeadless(benchmark::State& state) {
    TypicalScreenFrame(state, true);
}
void BM_TypicalScreenRecordOnly(benchmark::State& state) {
    TypicalScreenFrame(state, false);
}

BENCHMARK(BM_TypicalScreenHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TypicalScreenRecordOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace platform
