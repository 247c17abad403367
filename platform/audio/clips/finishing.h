#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth/sample_buffer.h"

namespace platform::clips {

// Loudness targets (peak, of full scale): effects sit above the music, never near clipping.
inline constexpr float kEffectPeak = 0.5f;
inline constexpr float kQuietEffectPeak = 0.4f;
inline constexpr float kHeldEffectPeak = 0.28f;  // sustained tones: more energy per peak
inline constexpr float kMusicPeak = 0.4f;

// A one-shot: brought to peak, with short fades so it starts and ends on silence.
[[nodiscard]] AudioClip FinishEffect(std::string name, synth::SampleBuffer audio, float peak);
// A loop, already seamless: only brought to peak.
[[nodiscard]] AudioClip FinishLoop(std::string name, synth::SampleBuffer audio, float peak);

// The frame at which something starting `seconds` into a clip begins.
[[nodiscard]] std::size_t FrameAt(double seconds);

// A repeatable pseudo-random value in [0, 1) for the k-th event of a recipe, so the little
// irregularities that make sounds natural are the same on every run.
[[nodiscard]] float Jitter(std::uint32_t k);

}  // namespace platform::clips
