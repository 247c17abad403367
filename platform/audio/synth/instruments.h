#pragma once

#include "platform/audio/synth/tone.h"

namespace platform::synth {

// The few timbres the clips are made of, tuned soft: rounded attacks, overtones that fade
// first, nothing brighter than it needs to be. seconds is the held time of the note.

// Glassy struck bell for chimes and jingles.
[[nodiscard]] Tone Bell(double hz, double seconds);
// Wooden mallet: warm fundamental, a quick bright knock on top.
[[nodiscard]] Tone Marimba(double hz, double seconds);
// Plucked string: a triangle whose lowpass closes as the note decays.
[[nodiscard]] Tone Pluck(double hz, double seconds);
// Slow-breathing chorus pad for chords under the melody.
[[nodiscard]] Tone Pad(double hz, double seconds);
// Round sine bass with a little second harmonic so small speakers can hint at it.
[[nodiscard]] Tone SoftBass(double hz, double seconds);
// Gentle kick: a sine thump falling in pitch.
[[nodiscard]] Tone SoftKick();
// Short high noise tick.
[[nodiscard]] Tone Shaker(std::uint32_t seed);

}  // namespace platform::synth
