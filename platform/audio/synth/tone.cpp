#include "platform/audio/synth/tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace platform::synth {
namespace {

// Pitch and cutoff are recomputed every few samples (a 2.7 kHz control rate): far smoother
// than the ear can follow, and a large part of the render time saved. The samples between are
// made a block at a time.
constexpr std::size_t kControlStep = 16;

// One overtone being rendered: its oscillator and its extra fade. The fade within a block is
// the fade at its start times a ramp of the per-sample factor's powers, so no sample waits for
// the multiplication of the one before.
struct PartialVoice {
    Oscillator oscillator;
    double ratio;
    double gain;
    std::array<double, kControlStep + 1> fadeRamp;  // the per-sample factor to the powers 0..
    double fade = 1.0;

    // Adds the next sum.size() samples (at most kControlStep) at the tone's pitch hz.
    void AddTo(std::span<double> sum, double hz, std::span<float> scratch) {
        const std::span<float> wave = scratch.first(sum.size());
        oscillator.Fill(hz * ratio, wave);
        const double level = gain * fade;
        for (std::size_t j = 0; j < sum.size(); ++j) {
            sum[j] += wave[j] * (level * fadeRamp[j]);
        }
        fade *= fadeRamp[sum.size()];
    }
};

std::array<double, kControlStep + 1> FadeRamp(float fadePerSecond) {
    const double step = std::exp(-static_cast<double>(fadePerSecond) / kSampleRate);
    std::array<double, kControlStep + 1> ramp{};
    ramp[0] = 1.0;
    for (std::size_t j = 1; j < ramp.size(); ++j) {
        ramp[j] = ramp[j - 1] * step;
    }
    return ramp;
}

std::vector<PartialVoice> VoicesOf(const Tone& tone) {
    std::vector<PartialVoice> voices;
    voices.reserve(tone.partials.size());
    for (std::size_t p = 0; p < tone.partials.size(); ++p) {
        const Partial& partial = tone.partials[p];
        const std::uint32_t seed = tone.seed + static_cast<std::uint32_t>(p) * 7919u;
        voices.push_back(PartialVoice{.oscillator = Oscillator(tone.waveform, seed),
                                      .ratio = partial.ratio,
                                      .gain = partial.gain,
                                      .fadeRamp = FadeRamp(partial.fadePerSecond)});
    }
    return voices;
}

// The pitch at sample i of a tone `frames` long, vibrato included.
double PitchAt(const Tone& tone, double u, std::size_t i) {
    double hz = tone.pitchHz.At(u);
    if (tone.vibratoSemitones != 0.0f) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double wobble = std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
        hz *= std::exp2(tone.vibratoSemitones * wobble / 12.0);
    }
    return hz;
}

}  // namespace

SampleBuffer Render(const Tone& tone) {
    SampleBuffer out = SampleBuffer::OfSeconds(1, tone.envelope.Length(tone.seconds));
    std::vector<PartialVoice> voices = VoicesOf(tone);
    std::optional<StateVariableFilter> filter;
    if (tone.filter) {
        filter.emplace(tone.filter->mode, tone.filter->resonance);
    }
    EnvelopeWalk envelope(tone.envelope, tone.seconds);
    const std::size_t frames = out.frames();
    std::array<double, kControlStep> sum{};
    std::array<float, kControlStep> block{};
    for (std::size_t start = 0; start < frames; start += kControlStep) {
        const std::size_t count = std::min(kControlStep, frames - start);
        const double u =
            frames > 1 ? static_cast<double>(start) / static_cast<double>(frames - 1) : 0.0;
        const double hz = PitchAt(tone, u, start);
        std::fill_n(sum.begin(), count, 0.0);
        for (PartialVoice& voice : voices) {
            voice.AddTo(std::span(sum).first(count), hz, block);
        }
        const std::span<float> samples = std::span(block).first(count);
        std::copy_n(sum.begin(), count, samples.begin());
        if (filter) {
            filter->Process(samples, tone.filter->cutoffHz.At(u));
        }
        envelope.Apply(samples);
        std::copy(samples.begin(), samples.end(), &out.at(start));
    }
    return out;
}

}  // namespace platform::synth
