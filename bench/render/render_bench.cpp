// Frame cost of a typical game screen (about 150 shapes, 30 texts, 300 particles), drawn
// headless into the offscreen surface, and the recording alone without a display; the same
// screen with scaled time stopped, so that every frame has the same draw list; then the frame
// recorded and rasterised with the current triangle filler and the reference one.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/render/filler_comparison.h"

#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/render/tessellation_cache.h"
#include "platform/render/tessellator.h"
#include "platform/scene/engine.h"
#include "tests/platform/render/reference_surface_filler.h"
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

// Each frame recorded, then rasterised with the reference filler and the current one.
void BM_TypicalScreenSideBySide(benchmark::State& state) {
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    BuildTypicalScreen(engine);
    FillerComparison comparison(reference::FillTriangles, static_cast<int>(state.range(0)));
    engine.StepFrames(5);
    for (auto _ : state) {
        comparison.Frame([&] { engine.StepFrames(1); }, render.frame(), &render.images());
    }
    comparison.Report(state);
}
// The argument: bands (threads) of the current side.
BENCHMARK(BM_TypicalScreenSideBySide)
    ->ArgName("bands")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The triangles of one frame as the rasteriser hands them to the filler, clip by clip.
struct FillCall {
    SDL_Rect clip;
    TriangleBatch batch;
};
std::vector<FillCall>& RecordedFills() {
    static std::vector<FillCall> calls;
    return calls;
}
void RecordFill(SDL_Surface& surface, const SDL_Rect& clip, const TriangleBatch& batch) {
    RecordedFills().push_back({clip, batch});
    FillTriangles(surface, clip, batch);
}
// Records one frame of the typical screen's fills, the first time a benchmark needs them.
void RecordTypicalScreenFillsOnce() {
    if (!RecordedFills().empty()) {
        return;
    }
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    BuildTypicalScreen(engine);
    engine.StepFrames(5);
    FrameRasteriser(RecordFill).Draw(render.frame(), &render.images());
}
double MedianOf(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The filling alone: one frame's triangles filled again and again (texts and the rest of the
// frame left out), by the reference and the current filler in turn; medians in microseconds.
void BM_TypicalScreenTrianglesSideBySide(benchmark::State& state) {
    RecordTypicalScreenFillsOnce();
    SurfacePtr surface = MakeSurface(540, 960);
    const TriangleFiller fillers[2] = {reference::FillTriangles, FillTriangles};
    std::vector<double> times[2];
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const auto start = std::chrono::steady_clock::now();
            for (const FillCall& call : RecordedFills()) {
                fillers[k](*surface, call.clip, call.batch);
            }
            times[k].push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    state.counters["reference_us"] = MedianOf(times[0]);
    state.counters["current_us"] = MedianOf(times[1]);
    state.counters["speedup"] = MedianOf(times[0]) / MedianOf(times[1]);
}
BENCHMARK(BM_TypicalScreenTrianglesSideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One frame's triangles filled band by band on one thread, four equal bands and a band of one
// row: how evenly the work falls, and what a band pays for the shapes it merely passes over.
void BM_TypicalScreenBandsFilled(benchmark::State& state) {
    RecordTypicalScreenFillsOnce();
    SurfacePtr surface = MakeSurface(540, 960);
    const int rows[6] = {0, 240, 480, 720, 960, 961};
    std::vector<double> times[5];
    for (auto _ : state) {
        for (int band = 0; band < 5; ++band) {
            const int begin = band < 4 ? rows[band] : 480;
            const int end = band < 4 ? rows[band + 1] : 481;
            const auto start = std::chrono::steady_clock::now();
            for (const FillCall& call : RecordedFills()) {
                FillTriangleRows(*surface, call.clip, call.batch, begin, end);
            }
            times[band].push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    for (int band = 0; band < 4; ++band) {
        state.counters["band" + std::to_string(band) + "_us"] = MedianOf(times[band]);
    }
    state.counters["one_row_us"] = MedianOf(times[4]);
}
BENCHMARK(BM_TypicalScreenBandsFilled)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The tessellation alone: every shape command of one frame of the typical screen turned into
// triangles, the part of rasterising that is neither filling nor text.
void BM_TypicalScreenTessellation(benchmark::State& state) {
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    BuildTypicalScreen(engine);
    engine.StepFrames(5);
    Tessellator tessellator;
    TriangleBatch batch;
    for (auto _ : state) {
        batch.Clear();
        for (const DrawCommand& c : render.frame().commands()) {
            tessellator.Add(c, batch);
        }
        benchmark::DoNotOptimize(batch.indices.data());
    }
    state.counters["triangles"] = static_cast<double>(batch.triangleCount());
}
BENCHMARK(BM_TypicalScreenTessellation)->Unit(benchmark::kMillisecond);

// The same through the tessellation cache, a new frame of the moving screen each time: the
// commands that did not change since the frame before reuse their triangles.
void BM_TypicalScreenTessellationCached(benchmark::State& state) {
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    BuildTypicalScreen(engine);
    engine.StepFrames(5);
    TessellationCache cache;
    TriangleBatch batch;
    int64_t commands = 0;
    int64_t fresh = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.StepFrames(1);
        const int64_t hitsBefore = cache.hits();
        state.ResumeTiming();
        batch.Clear();
        cache.BeginFrame();
        for (const DrawCommand& c : render.frame().commands()) {
            cache.Add(c, batch);
        }
        benchmark::DoNotOptimize(batch.indices.data());
        commands += static_cast<int64_t>(render.frame().commands().size());
        fresh +=
            static_cast<int64_t>(render.frame().commands().size()) - (cache.hits() - hitsBefore);
    }
    state.counters["triangles"] = static_cast<double>(batch.triangleCount());
    state.counters["commands"] =
        static_cast<double>(commands) / static_cast<double>(state.iterations());
    state.counters["tessellated"] =
        static_cast<double>(fresh) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TypicalScreenTessellationCached)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_TypicalScreenHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TypicalScreenRecordOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TypicalScreenHeadlessOnDemand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UnchangedScreenHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UnchangedScreenHeadlessEveryFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace platform
