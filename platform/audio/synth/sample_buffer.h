#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

// Floating-point working audio at kSampleRate, mono or stereo, interleaved. Everything is
// rendered and mixed here and converted to 16-bit only once, at the end.
class SampleBuffer {
  public:
    SampleBuffer(int channels, std::size_t frames);
    [[nodiscard]] static SampleBuffer OfSeconds(int channels, double seconds);

    [[nodiscard]] int channels() const noexcept { return channels_; }
    [[nodiscard]] std::size_t frames() const noexcept { return samples_.size() / channels_; }
    [[nodiscard]] float& at(std::size_t frame, int channel = 0) {
        return samples_[frame * channels_ + channel];
    }
    [[nodiscard]] float at(std::size_t frame, int channel = 0) const {
        return samples_[frame * channels_ + channel];
    }
    [[nodiscard]] std::span<const float> samples() const noexcept { return samples_; }

    // Adds source from frame `start` on, times gain. A mono source going into stereo is panned
    // with equal power (-1 left, 0 centre, 1 right). Frames running past the end are dropped,
    // or, with wrap, continue from the start: that is how a loop's note tails carry over.
    void Mix(const SampleBuffer& source, std::size_t start, float gain = 1.0f, float pan = 0.0f,
             bool wrap = false);
    // Lengthens to at least `frames`, the new frames silent.
    void GrowTo(std::size_t frames);
    void Scale(float gain);
    [[nodiscard]] float Peak() const;
    // Scales so that the loudest sample is exactly targetPeak (a silent buffer stays silent).
    void NormalizePeak(float targetPeak);
    // Straight ramps from and to silence at the ends, so a one-shot clip never clicks.
    void FadeEdges(double fadeInSeconds, double fadeOutSeconds);
    // Makes a seamless loop: the last crossfadeSeconds are blended into the start and then cut
    // off, so the new last frame leads straight into the first. Render that much extra.
    void FoldLoop(double crossfadeSeconds);

    // Rounds to 16-bit, clamped to +-32767.
    [[nodiscard]] AudioClip ToClip(std::string name, bool loopable) const;

  private:
    // Adds count frames of source from frame `from` at frame `to`, neither running past an end.
    void MixRun(const SampleBuffer& source, std::size_t from, std::size_t to, std::size_t count,
                float leftGain, float rightGain);

    int channels_;
    std::vector<float> samples_;
};

}  // namespace platform::synth
