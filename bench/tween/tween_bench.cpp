#include <vector>

#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kLongSeconds = 1.0e6f;  // running for the whole measurement

// Reports the time of one iteration divided by count, as "per_tween".
void ReportPerTween(benchmark::State& state, int count) {
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_tween"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void StartMoves(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject* o = engine.CreateObject("o");
        Tween::Move(o, {1.0f, 2.0f, 3.0f}, kLongSeconds);
    }
    engine.StepFrames(2);  // joined and started
}

// A whole engine frame with N root objects, each moved by one world-position tween.
void BM_FrameWithMoveTweens(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    StartMoves(engine, count);
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    ReportPerTween(state, count);
}
BENCHMARK(BM_FrameWithMoveTweens)->Arg(10000);

// The tween phase alone for the same tweens.
void BM_TweenPhaseWithMoveTweens(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    StartMoves(engine, count);
    TweenSystem& tweens = Tween::System();
    for (auto _ : state) {
        tweens.Animate();
    }
    ReportPerTween(state, count);
}
BENCHMARK(BM_TweenPhaseWithMoveTweens)->Arg(1000)->Arg(10000)->Arg(100000);

// Generic float tweens through a getter and a setter.
void BM_TweenPhaseWithValueTweens(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (float& v : values) {
        Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, kLongSeconds);
    }
    engine.StepFrames(2);
    TweenSystem& tweens = Tween::System();
    for (auto _ : state) {
        tweens.Animate();
    }
    benchmark::DoNotOptimize(values.data());
    ReportPerTween(state, count);
}
BENCHMARK(BM_TweenPhaseWithValueTweens)->Arg(10000);

// Sequences of a move, a joined scale, a callback and a rotation, looping; per_tween counts
// the four parts.
void BM_TweenPhaseWithSequences(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject* o = engine.CreateObject("o");
        Tween::Sequence()
            .Append(Tween::Move(o, {1, 0, 0}, 0.5f))
            .Join(Tween::Scale(o, 2.0f, 0.5f))
            .AppendCallback([] {})
            .Append(Tween::Rotate(o, {0, 90, 0}, 0.5f))
            .SetLoops(-1, LoopType::Yoyo);
    }
    engine.StepFrames(2);
    TweenSystem& tweens = Tween::System();
    for (auto _ : state) {
        engine.clock().BeginFrame(kFrame);  // moves time on so the loops keep turning
        tweens.Animate();
    }
    ReportPerTween(state, count * 4);
}
BENCHMARK(BM_TweenPhaseWithSequences)->Arg(2500);

// Creating a move tween and joining it to the running list.
void BM_CreateMoveTween(benchmark::State& state) {
    Engine engine;
    SceneObject* o = engine.CreateObject("o");
    TweenSystem& tweens = Tween::System();
    for (auto _ : state) {
        Tween::Move(o, {1, 2, 3}, 1.0f).Kill();
        tweens.Animate();  // joins and drops it
    }
}
BENCHMARK(BM_CreateMoveTween);

}  // namespace
}  // namespace platform
