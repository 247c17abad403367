/*
 * Times engine frames that carry many idle behaviours or waiting routines, which leaves the
 * engine's own cost for each of them. Each benchmark fills an engine, steps it twice untimed, then
 * times single frames of 1/60 s.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

class Idle : public Behaviour {
  protected:
    void OnUpdate() override {}
};

class Waiter : public Behaviour {
  public:
    // At 1/60 s a frame this wait lasts about 6e10 frames, so the number of waiting routines stays
    // constant while timing.
    Routine WaitLong() { co_await WaitSeconds(1.0e9f); }
};

// One frame with N live behaviours whose tick does nothing.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("o")->AddBehaviour<Idle>();
    }
    engine.StepFrames(2);
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
    }
    // One item is one behaviour in one frame: 100 iterations with 10000 behaviours count 1000000
    // items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000);

// One frame with N routines waiting on scaled time.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    Waiter* host = engine.CreateObject("host")->AddBehaviour<Waiter>();
    for (int i = 0; i < count; ++i) {
        host->StartRoutine(host->WaitLong());
    }
    engine.StepFrames(2);
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000);

}  // namespace
}  // namespace platform
