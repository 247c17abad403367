#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/synth/curve.h"
#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/filter.h"
#include "platform/audio/synth/oscillator.h"
#include "platform/audio/synth/sample_buffer.h"

namespace platform::synth {

// One overtone of a tone: frequency ratio to the pitch, loudness, and an extra exponential
// fade (per second) so bright overtones die before the body of the note.
struct Partial {
    double ratio = 1.0;
    float gain = 1.0f;
    float fadePerSecond = 0.0f;
};

struct ToneFilter {
    FilterMode mode = FilterMode::Lowpass;
    Curve cutoffHz = 2000.0;
    float resonance = 0.707f;
};

// Everything needed to render one note. Curves run over the whole note, release included.
struct Tone {
    Waveform waveform = Waveform::Sine;
    Curve pitchHz = 440.0;
    double seconds = 0.2;  // held time; the release follows
    Envelope envelope;
    std::vector<Partial> partials = {Partial{}};
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    std::optional<ToneFilter> filter;
    std::uint32_t seed = 1;  // noise only
};

// Renders a tone into a mono buffer exactly envelope.Length(seconds) long.
[[nodiscard]] SampleBuffer Render(const Tone& tone);

}  // namespace platform::synth
