/*
 * Holds the last steps shared by the clip recipes, along with helpers for timing and repeatable
 * variation.
 */
#include "platform/audio/clips/finishing.h"

#include <cmath>

#include "platform/audio/synth/oscillator.h"

namespace platform::clips {

AudioClip FinishEffect(std::string name, synth::SampleBuffer audio, float peak) {
    audio.NormalizePeak(peak);
    audio.FadeEdges(0.001, 0.004);
    return audio.ToClip(std::move(name), false);
}

AudioClip FinishLoop(std::string name, synth::SampleBuffer audio, float peak) {
    audio.NormalizePeak(peak);
    // No fades here: they would put an audible dip at the seam on every pass.
    return audio.ToClip(std::move(name), true);
}

std::size_t FrameAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * synth::kSampleRate));
}

float Jitter(std::uint32_t k) {
    // A 32-bit integer hash (lowbias32).
    std::uint32_t x = k * 0x9e3779b9u + 0x7f4a7c15u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
    // 16777216, still below 1.
    return static_cast<float>(x >> 8) / 16777216.0f;
}

}  // namespace platform::clips
