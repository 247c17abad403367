#pragma once

#include <cstddef>
#include <vector>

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

    // Places tone at beat, panned -1 (left) .. 1 (right); it is rendered with the rest.
    void Add(double beat, const Tone& tone, float gain = 1.0f, float pan = 0.0f);

    // Exactly `beats` long; anything sounding past the end continues from the start.
    [[nodiscard]] SampleBuffer RenderLoop(double beats) const;
    // Long enough for the last note to ring out.
    [[nodiscard]] SampleBuffer RenderOnce() const;

  private:
    struct Note {
        std::size_t start;
        std::size_t frames;
        Tone tone;
        float gain;
        float pan;
    };
    // A run of notes, in start order, mixed into one buffer that begins at frame `offset`.
    struct Part {
        std::size_t offset = 0;
        SampleBuffer mix{2, 0};
    };

    // The notes split into a fixed number of runs of about equal work, each rendered and mixed
    // on a thread of its own; the same split on every machine, so the sum is too.
    [[nodiscard]] std::vector<Part> RenderParts() const;
    [[nodiscard]] Part RenderPart(std::size_t first, std::size_t last) const;
    // Where each part's notes begin in the start-ordered list, and one past the end.
    [[nodiscard]] std::vector<std::size_t> PartBounds() const;
    [[nodiscard]] std::size_t EndFrame() const;

    double beatsPerMinute_;
    std::vector<Note> notes_;  // kept in start order
};

}  // namespace platform::synth
