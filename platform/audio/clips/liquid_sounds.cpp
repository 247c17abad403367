// Pouring liquid from one tube into another: a soft stream under a run of bubbles ("glugs")
// whose pitch rises as the tube fills.
#include "platform/audio/clips/clip_recipes.h"
#include "platform/audio/clips/finishing.h"
#include "platform/audio/synth/tone.h"

namespace platform::clips {

using synth::Curve;
using synth::FilterMode;
using synth::Render;
using synth::SampleBuffer;
using synth::Tone;
using synth::ToneFilter;
using synth::Waveform;

AudioClip MakePour() {
    constexpr double kSeconds = 1.2;
    SampleBuffer out = SampleBuffer::OfSeconds(1, kSeconds);
    Tone stream;
    stream.waveform = Waveform::Noise;
    stream.seconds = 0.8;
    stream.envelope = {.attack = 0.08f, .decay = 0.0f, .sustain = 1.0f, .release = 0.3f};
    stream.filter = ToneFilter{FilterMode::Bandpass, Curve::Sweep(700.0, 1100.0), 0.9f};
    stream.seed = 83;
    out.Mix(Render(stream), 0, 0.18f);

    // A glug is a bubble: a sine rising quickly in pitch while it dies away.
    double at = 0.03;
    for (std::uint32_t k = 0; at < 1.0; ++k) {
        const double fill = at / 1.0;
        const double base = 210.0 + 170.0 * fill + 40.0 * Jitter(k);
        Tone glug;
        glug.pitchHz = Curve{{0.0, base}, {0.6, base * 2.1}, {1.0, base * 2.3}};
        glug.seconds = 0.055 + 0.02 * Jitter(k + 100);
        glug.envelope = synth::Percussive(0.006f, static_cast<float>(glug.seconds));
        glug.partials = {{1.0, 1.0f, 0.0f}, {2.0, 0.1f, 30.0f}};
        out.Mix(Render(glug), FrameAt(at), 0.55f + 0.3f * Jitter(k + 200));
        at += 0.07 + 0.05 * Jitter(k + 300);
    }
    return FinishEffect("pour", std::move(out), kEffectPeak);
}

}  // namespace platform::clips
