// Car sounds for the parking games: toy-like rather than realistic, so they sit with the music.
#include <cmath>
#include <numbers>

#include "platform/audio/clips/clip_recipes.h"
#include "platform/audio/clips/finishing.h"
#include "platform/audio/synth/filter.h"
#include "platform/audio/synth/instruments.h"
#include "platform/audio/synth/oscillator.h"
#include "platform/audio/synth/tone.h"

namespace platform::clips {

using synth::Curve;
using synth::FilterMode;
using synth::Oscillator;
using synth::Render;
using synth::SampleBuffer;
using synth::StateVariableFilter;
using synth::Tone;
using synth::ToneFilter;
using synth::Waveform;

AudioClip MakeHorn() {
    // "Beep-beep": two honks of a major-third pair of reedy tones, rounded by a lowpass.
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.52);
    Tone honk;
    honk.waveform = Waveform::Saw;
    honk.pitchHz = 370.0;
    honk.seconds = 0.12;
    honk.envelope = {.attack = 0.012f, .decay = 0.05f, .sustain = 0.85f, .release = 0.05f};
    honk.partials = {{1.0, 0.55f, 0.0f}, {1.26, 0.45f, 0.0f}};
    honk.vibratoHz = 7.0f;
    honk.vibratoSemitones = 0.06f;
    honk.filter = ToneFilter{FilterMode::Lowpass, 1700.0, 1.1f};
    out.Mix(Render(honk), 0);
    honk.seconds = 0.2;
    out.Mix(Render(honk), FrameAt(0.22));
    return FinishEffect("horn", std::move(out), kQuietEffectPeak);
}

AudioClip MakeEngine() {
    // A small idling motor, one second long. Every periodic part fits a whole number of cycles
    // into the second; the noise is made seamless by folding an extra tenth over the start.
    constexpr double kLoopSeconds = 1.0;
    constexpr double kFold = 0.1;
    SampleBuffer out = SampleBuffer::OfSeconds(1, kLoopSeconds + kFold);
    Oscillator body(Waveform::Triangle);
    Oscillator growl(Waveform::Square);
    Oscillator hiss(Waveform::Noise, 53);
    StateVariableFilter growlFilter(FilterMode::Lowpass, 1.1f);
    StateVariableFilter hissFilter(FilterMode::Lowpass, 0.7f);
    // Let the filters settle first so the start of the loop is not a transient.
    for (int i = 0; i < 4410; ++i) {
        (void)growlFilter.Process(growl.Next(28.0), 380.0);
        (void)hissFilter.Process(hiss.Next(0.0), 500.0);
    }
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / synth::kSampleRate;
        const double putt = 0.72 + 0.28 * std::sin(2.0 * std::numbers::pi * 14.0 * t);
        const double breathe = 1.0 + 0.05 * std::sin(2.0 * std::numbers::pi * 2.0 * t);
        const double sample = 0.55 * body.Next(55.0) +
                              0.45 * growlFilter.Process(growl.Next(28.0), 380.0) +
                              0.35 * hissFilter.Process(hiss.Next(0.0), 500.0);
        out.at(i) = static_cast<float>(sample * putt * breathe);
    }
    out.FoldLoop(kFold);
    return FinishLoop("engine", std::move(out), kHeldEffectPeak);
}

AudioClip MakeSkid() {
    // Tyres: a resonant band of noise sliding down, with a faint wavering squeal.
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.72);
    const synth::Envelope shape{.attack = 0.03f, .decay = 0.2f, .sustain = 0.8f, .release = 0.25f};
    Tone rubber;
    rubber.waveform = Waveform::Noise;
    rubber.seconds = 0.45;
    rubber.envelope = shape;
    rubber.filter = ToneFilter{FilterMode::Bandpass, Curve::Sweep(2100.0, 1400.0), 4.0f};
    rubber.seed = 61;
    Tone squeal;
    squeal.pitchHz = Curve::Sweep(1150.0, 880.0);
    squeal.seconds = 0.45;
    squeal.envelope = shape;
    squeal.vibratoHz = 9.0f;
    squeal.vibratoSemitones = 0.3f;
    out.Mix(Render(rubber), 0, 1.0f);
    out.Mix(Render(squeal), 0, 0.06f);
    return FinishEffect("skid", std::move(out), kQuietEffectPeak);
}

AudioClip MakeCrash() {
    // A cartoon bump: a falling thump, a burst of noise that darkens, and a few light clinks.
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.8);
    Tone thump;
    thump.pitchHz = Curve{{0.0, 140.0}, {0.3, 55.0}, {1.0, 40.0}};
    thump.seconds = 0.3;
    thump.envelope = synth::Percussive(0.002f, 0.3f);
    Tone debris;
    debris.waveform = Waveform::Noise;
    debris.seconds = 0.5;
    debris.envelope = synth::Percussive(0.003f, 0.5f);
    debris.filter = ToneFilter{FilterMode::Lowpass, Curve::Sweep(5000.0, 450.0), 0.9f};
    debris.seed = 71;
    out.Mix(Render(thump), 0, 1.0f);
    out.Mix(Render(debris), 0, 0.55f);
    out.Mix(Render(synth::Bell(1320.0, 0.22)), FrameAt(0.03), 0.12f);
    out.Mix(Render(synth::Bell(1850.0, 0.18)), FrameAt(0.09), 0.08f);
    out.Mix(Render(synth::Bell(2370.0, 0.14)), FrameAt(0.16), 0.06f);
    return FinishEffect("crash", std::move(out), kEffectPeak);
}

}  // namespace platform::clips
