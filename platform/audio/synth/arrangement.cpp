#include "platform/audio/synth/arrangement.h"

#include <cmath>

namespace platform::synth {

std::size_t Arrangement::FrameOf(double beat) const {
    return static_cast<std::size_t>(std::llround(beat * beatSeconds() * kSampleRate));
}

void Arrangement::Add(double beat, const Tone& tone, float gain, float pan) {
    const SampleBuffer audio = Render(tone);
    const std::size_t start = FrameOf(beat);
    mix_.GrowTo(start + audio.frames());
    mix_.Mix(audio, start, gain, pan);
}

SampleBuffer Arrangement::RenderLoop(double beats) const {
    // Folding the whole mix onto the loop's length carries every tail past the end round to
    // the start (a stereo source mixes in unpanned, at gain 1).
    SampleBuffer loop(2, FrameOf(beats));
    loop.Mix(mix_, 0, 1.0f, 0.0f, true);
    return loop;
}

SampleBuffer Arrangement::RenderOnce() const {
    return mix_;
}

}  // namespace platform::synth
