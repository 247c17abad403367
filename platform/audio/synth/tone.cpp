#include "platform/audio/synth/tone.h"

#include <cmath>
#include <numbers>

namespace platform::synth {
namespace {
// Pitch and cutoff are recomputed every few samples (a 2.7 kHz control rate): far smoother
// than the ear can follow, and a large part of the render time saved.
constexpr std::size_t kControlStep = 16;
}  // namespace

SampleBuffer Render(const Tone& tone) {
    const double total = tone.envelope.Length(tone.seconds);
    SampleBuffer out = SampleBuffer::OfSeconds(1, total);
    std::vector<Oscillator> oscillators;
    oscillators.reserve(tone.partials.size());
    for (std::size_t p = 0; p < tone.partials.size(); ++p) {
        oscillators.emplace_back(tone.waveform, tone.seed + static_cast<std::uint32_t>(p) * 7919u);
    }
    std::optional<StateVariableFilter> filter;
    if (tone.filter) {
        filter.emplace(tone.filter->mode, tone.filter->resonance);
    }
    // Each overtone's extra fade, advanced by one multiplication per sample.
    std::vector<double> fades(tone.partials.size(), 1.0);
    std::vector<double> fadeSteps;
    for (const Partial& partial : tone.partials) {
        fadeSteps.push_back(std::exp(-static_cast<double>(partial.fadePerSecond) / kSampleRate));
    }
    const std::size_t frames = out.frames();
    double hz = 0.0;
    double cutoffHz = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (i % kControlStep == 0) {
            const double u =
                frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
            hz = tone.pitchHz.At(u);
            if (tone.vibratoSemitones != 0.0f) {
                const double wobble = std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
                hz *= std::exp2(tone.vibratoSemitones * wobble / 12.0);
            }
            cutoffHz = tone.filter ? tone.filter->cutoffHz.At(u) : 0.0;
        }
        double sample = 0.0;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& partial = tone.partials[p];
            sample += oscillators[p].Next(hz * partial.ratio) * partial.gain * fades[p];
            fades[p] *= fadeSteps[p];
        }
        float value = static_cast<float>(sample);
        if (filter) {
            value = filter->Process(value, cutoffHz);
        }
        out.at(i) = value * tone.envelope.Level(t, tone.seconds);
    }
    return out;
}

}  // namespace platform::synth
