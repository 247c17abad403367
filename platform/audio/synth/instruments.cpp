/*
 * Fills in Tone settings for a handful of timbres; nothing is rendered here. Each function starts
 * from a default Tone and sets only what its sound needs, so the remaining fields keep their
 * defaults.
 */
#include "platform/audio/synth/instruments.h"

namespace platform::synth {

Tone Bell(double hz, double seconds) {
    Tone t;
    t.pitchHz = hz;
    t.seconds = seconds;
    // The decay begins after the 3 ms attack and so would end 3 ms past the held time; the short
    // release fades the small remainder.
    t.envelope = {
        .attack = 0.003f, .decay = static_cast<float>(seconds), .sustain = 0.0f, .release = 0.01f};
    t.partials = {
        {1.0, 1.0f, 0.0f}, {2.0, 0.22f, 6.0f}, {3.01, 0.08f, 10.0f}, {4.17, 0.05f, 16.0f}};
    return t;
}

Tone Marimba(double hz, double seconds) {
    Tone t;
    t.pitchHz = hz;
    t.seconds = seconds;
    t.envelope = {
        .attack = 0.002f, .decay = static_cast<float>(seconds), .sustain = 0.0f, .release = 0.01f};
    t.partials = {{1.0, 1.0f, 0.0f}, {3.93, 0.16f, 30.0f}, {9.9, 0.03f, 60.0f}};
    return t;
}

Tone Pluck(double hz, double seconds) {
    Tone t;
    t.waveform = Waveform::Triangle;
    t.pitchHz = hz;
    t.seconds = seconds;
    t.envelope = {
        .attack = 0.004f, .decay = static_cast<float>(seconds), .sustain = 0.0f, .release = 0.01f};
    // At 440 Hz the cutoff slides from 2640 to 880 Hz by the midpoint and then holds there.
    t.filter = ToneFilter{FilterMode::Lowpass, Curve{{0.0, hz * 6.0}, {0.5, hz * 2.0}}, 0.8f};
    return t;
}

Tone Pad(double hz, double seconds) {
    Tone t;
    t.waveform = Waveform::Triangle;
    t.pitchHz = hz;
    t.seconds = seconds;
    // Sustain is reached only after 0.95 s; a shorter note releases from wherever the level then
    // stands.
    t.envelope = {.attack = 0.35f, .decay = 0.6f, .sustain = 0.75f, .release = 0.9f};
    t.partials = {{1.0, 0.5f, 0.0f}, {1.0045, 0.5f, 0.0f}, {0.5, 0.25f, 0.0f}};
    t.vibratoHz = 4.5f;
    t.vibratoSemitones = 0.04f;
    t.filter = ToneFilter{FilterMode::Lowpass, 1400.0, 0.6f};
    return t;
}

Tone SoftBass(double hz, double seconds) {
    Tone t;
    t.pitchHz = hz;
    t.seconds = seconds;
    t.envelope = {.attack = 0.012f, .decay = 0.25f, .sustain = 0.65f, .release = 0.12f};
    t.partials = {{1.0, 1.0f, 0.0f}, {2.0, 0.3f, 3.0f}, {3.0, 0.08f, 6.0f}};
    return t;
}

Tone SoftKick() {
    Tone t;
    // Most of the drop comes early, 120 to 52 Hz in the first 35 percent, then the pitch barely
    // moves.
    t.pitchHz = Curve{{0.0, 120.0}, {0.35, 52.0}, {1.0, 45.0}};
    t.seconds = 0.26;
    t.envelope = {.attack = 0.002f, .decay = 0.26f, .sustain = 0.0f, .release = 0.01f};
    return t;
}

Tone Shaker(std::uint32_t seed) {
    Tone t;
    t.waveform = Waveform::Noise;
    t.seconds = 0.05;
    t.envelope = {.attack = 0.004f, .decay = 0.05f, .sustain = 0.0f, .release = 0.01f};
    t.filter = ToneFilter{FilterMode::Highpass, 6500.0, 0.7f};
    t.seed = seed;
    return t;
}

}  // namespace platform::synth
