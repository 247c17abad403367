#include "platform/audio/synth/arrangement.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {

std::size_t Arrangement::FrameOf(double beat) const {
    return static_cast<std::size_t>(std::llround(beat * beatSeconds() * kSampleRate));
}

void Arrangement::Add(double beat, const Tone& tone, float gain, float pan) {
    notes_.push_back(Placed{FrameOf(beat), Render(tone), gain, pan});
}

SampleBuffer Arrangement::MixInto(std::size_t frames, bool wrap) const {
    SampleBuffer out(2, frames);
    for (const Placed& note : notes_) {
        out.Mix(note.audio, note.start % std::max<std::size_t>(frames, 1), note.gain, note.pan,
                wrap);
    }
    return out;
}

SampleBuffer Arrangement::RenderLoop(double beats) const {
    return MixInto(FrameOf(beats), true);
}

SampleBuffer Arrangement::RenderOnce() const {
    std::size_t end = 0;
    for (const Placed& note : notes_) {
        end = std::max(end, note.start + note.audio.frames());
    }
    return MixInto(end, false);
}

}  // namespace platform::synth
