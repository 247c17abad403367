// One note of each instrument rendered on the calling thread: where a music loop's time goes.
#include <benchmark/benchmark.h>

#include "platform/audio/synth/instruments.h"
#include "platform/audio/synth/tone.h"

namespace {

using platform::synth::Tone;

struct NamedTone {
    const char* name;
    Tone (*make)();
};

const NamedTone kTones[] = {
    {"Pad", [] { return platform::synth::Pad(261.6, 2.3); }},
    {"Marimba", [] { return platform::synth::Marimba(523.3, 0.55); }},
    {"Bell", [] { return platform::synth::Bell(784.0, 0.67); }},
    {"SoftBass", [] { return platform::synth::SoftBass(65.4, 0.93); }},
    {"Pluck", [] { return platform::synth::Pluck(349.2, 0.17); }},
};

// Reports seconds of rendering per second of sound, summed over the note's partials.
void BM_RenderNote(benchmark::State& state) {
    const Tone tone = kTones[state.range(0)].make();
    state.SetLabel(kTones[state.range(0)].name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::synth::Render(tone).samples().data());
    }
    const double frames = tone.envelope.Length(tone.seconds) * platform::synth::kSampleRate;
    state.counters["ns_per_partial_sample"] = benchmark::Counter(
        frames * static_cast<double>(tone.partials.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderNote)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
