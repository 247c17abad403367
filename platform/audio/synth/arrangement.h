#pragma once

#include <cstddef>

#include "platform/audio/synth/sample_buffer.h"
#include "platform/audio/synth/tone.h"

namespace platform::synth {

// Notes placed on a beat grid and mixed into one stereo buffer: a jingle, or a music loop whose
// note tails wrap round into its start so that it repeats without a seam.
class Arrangement {
  public:
    explicit Arrangement(double beatsPerMinute) : beatsPerMinute_(beatsPerMinute) {}

    [[nodiscard]] double beatSeconds() const noexcept { return 60.0 / beatsPerMinute_; }
    // The first frame of a beat (fractions allowed).
    [[nodiscard]] std::size_t FrameOf(double beat) const;

    // Renders tone now and places it at beat, panned -1 (left) .. 1 (right).
    void Add(double beat, const Tone& tone, float gain = 1.0f, float pan = 0.0f);

    // Exactly `beats` long; anything sounding past the end continues from the start.
    [[nodiscard]] SampleBuffer RenderLoop(double beats) const;
    // Long enough for the last note to ring out.
    [[nodiscard]] SampleBuffer RenderOnce() const;

  private:
    double beatsPerMinute_;
    // Every note mixed in as it is added, so a long loop holds one buffer rather than every
    // rendered note until the end.
    SampleBuffer mix_{2, 0};
};

}  // namespace platform::synth
