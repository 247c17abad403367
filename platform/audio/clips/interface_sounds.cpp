// Interface and feedback sounds: short, soft and rounded, so that they stay pleasant when a
// player hears them hundreds of times.
#include "platform/audio/clips/clip_recipes.h"
#include "platform/audio/clips/finishing.h"
#include "platform/audio/synth/instruments.h"
#include "platform/audio/synth/tone.h"

namespace platform::clips {

using synth::Curve;
using synth::FilterMode;
using synth::NoteHz;
using synth::Render;
using synth::SampleBuffer;
using synth::Tone;
using synth::ToneFilter;
using synth::Waveform;

namespace {

// A tiny band of noise: the "contact" at the start of a click or a tap.
Tone Tick(double centreHz, double seconds, std::uint32_t seed) {
    Tone t;
    t.waveform = Waveform::Noise;
    t.seconds = seconds;
    t.envelope = synth::Percussive(0.0005f, static_cast<float>(seconds));
    t.filter = ToneFilter{FilterMode::Bandpass, centreHz, 1.2f};
    t.seed = seed;
    return t;
}

}  // namespace

AudioClip MakeClick() {
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.07);
    Tone body = synth::Marimba(1250.0, 0.045);
    body.pitchHz = Curve::Sweep(1400.0, 1150.0);
    out.Mix(Render(body), 0, 0.8f);
    out.Mix(Render(Tick(3200.0, 0.006, 11)), 0, 0.5f);
    return FinishEffect("click", std::move(out), kQuietEffectPeak);
}

AudioClip MakePop() {
    // A bubble bursting: a sine whose pitch leaps up as it dies away.
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.14);
    Tone bubble;
    bubble.pitchHz = Curve{{0.0, 360.0}, {0.45, 1050.0}, {1.0, 1150.0}};
    bubble.seconds = 0.12;
    bubble.envelope = synth::Percussive(0.003f, 0.12f);
    bubble.partials = {{1.0, 1.0f, 0.0f}, {2.0, 0.12f, 25.0f}};
    out.Mix(Render(bubble), 0);
    return FinishEffect("pop", std::move(out), kEffectPeak);
}

AudioClip MakeTap() {
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.09);
    out.Mix(Render(synth::Marimba(NoteHz(76), 0.07)), 0, 0.9f);  // E5
    out.Mix(Render(Tick(1800.0, 0.008, 23)), 0, 0.35f);
    return FinishEffect("tap", std::move(out), kQuietEffectPeak);
}

AudioClip MakeWhoosh() {
    // Air rushing past: noise through a band that rises and falls with the swell.
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.5);
    Tone air;
    air.waveform = Waveform::Noise;
    air.seconds = 0.24;
    air.envelope = {.attack = 0.2f, .decay = 0.0f, .sustain = 1.0f, .release = 0.26f};
    air.filter =
        ToneFilter{FilterMode::Bandpass, Curve{{0.0, 380.0}, {0.45, 2300.0}, {1.0, 520.0}}, 1.3f};
    air.seed = 31;
    out.Mix(Render(air), 0);
    return FinishEffect("whoosh", std::move(out), kQuietEffectPeak);
}

AudioClip MakeCoin() {
    // The classic two-note pickup, with the square's edge rounded off and a bell on top.
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.48);
    Tone first;
    first.waveform = Waveform::Square;
    first.pitchHz = NoteHz(83);  // B5
    first.seconds = 0.07;
    first.envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.7f, .release = 0.02f};
    first.filter = ToneFilter{FilterMode::Lowpass, 3200.0, 0.7f};
    Tone second = first;
    second.pitchHz = NoteHz(88);  // E6
    second.seconds = 0.34;
    second.envelope = synth::Percussive(0.002f, 0.34f);
    out.Mix(Render(first), 0, 0.35f);
    out.Mix(Render(second), FrameAt(0.075), 0.35f);
    out.Mix(Render(synth::Bell(NoteHz(88), 0.36)), FrameAt(0.075), 0.5f);
    return FinishEffect("coin", std::move(out), kEffectPeak);
}

AudioClip MakeUnlock() {
    // A latch, then a quick rising arpeggio that lands on a ringing bell.
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.95);
    out.Mix(Render(Tick(2200.0, 0.012, 41)), 0, 0.6f);
    const int notes[] = {79, 84, 88};  // G5 C6 E6
    for (int i = 0; i < 3; ++i) {
        out.Mix(Render(synth::Marimba(NoteHz(notes[i]), 0.18)), FrameAt(0.02 + 0.085 * i), 0.5f);
    }
    out.Mix(Render(synth::Bell(NoteHz(91), 0.62)), FrameAt(0.275), 0.55f);  // G6
    return FinishEffect("unlock", std::move(out), kEffectPeak);
}

AudioClip MakeError() {
    // Two low, muffled notes falling: clearly "no", without a harsh buzz.
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.4);
    Tone note;
    note.waveform = Waveform::Square;
    note.pitchHz = NoteHz(58);  // A#3
    note.seconds = 0.1;
    note.envelope = {.attack = 0.008f, .decay = 0.08f, .sustain = 0.6f, .release = 0.06f};
    note.partials = {{1.0, 0.6f, 0.0f}, {1.003, 0.4f, 0.0f}};
    note.filter = ToneFilter{FilterMode::Lowpass, 900.0, 0.8f};
    out.Mix(Render(note), 0);
    note.pitchHz = NoteHz(54);  // F#3
    note.seconds = 0.16;
    out.Mix(Render(note), FrameAt(0.15));
    // Held tones carry more energy per peak than plucks; a lower peak keeps them level.
    return FinishEffect("error", std::move(out), kHeldEffectPeak);
}

AudioClip MakeMatch() {
    // A bright rising fifth of bells over a warm mallet: "that fits".
    SampleBuffer out = SampleBuffer::OfSeconds(1, 0.55);
    out.Mix(Render(synth::Bell(NoteHz(79), 0.28)), 0, 0.5f);                 // G5
    out.Mix(Render(synth::Marimba(NoteHz(67), 0.2)), 0, 0.35f);              // G4
    out.Mix(Render(synth::Bell(NoteHz(86), 0.42)), FrameAt(0.07), 0.55f);    // D6
    out.Mix(Render(synth::Marimba(NoteHz(74), 0.25)), FrameAt(0.07), 0.3f);  // D5
    return FinishEffect("match", std::move(out), kEffectPeak);
}

}  // namespace platform::clips
