/*
 * Stores interleaved float audio and carries it from mixing to a 16-bit clip. Mix works out gains
 * and cuts the source into runs that fit before the end of the buffer, and MixRun adds each run
 * for the channel layout at hand. The other methods reshape the samples in place, and ToClip
 * converts a copy, leaving the buffer usable. Mixing does not limit levels, so sums may pass 1
 * until they are normalised or clamped in ToClip.
 */
#include "platform/audio/synth/sample_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/oscillator.h"

namespace platform::synth {

// Any count other than 2 becomes mono. samples_ is sized from channels_, which therefore has to
// stay declared before it.
SampleBuffer::SampleBuffer(int channels, std::size_t frames)
    : channels_(channels == 2 ? 2 : 1), samples_(frames * channels_, 0.0f) {}

SampleBuffer SampleBuffer::OfSeconds(int channels, double seconds) {
    return SampleBuffer(channels, static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
}

void SampleBuffer::Mix(const SampleBuffer& source, std::size_t start, float gain, float pan,
                       bool wrap) {
    const std::size_t length = frames();
    if (length == 0) {
        return;
    }
    // Equal-power pan gains for a mono source; a stereo source keeps its own image.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const bool panned = source.channels_ == 1 && channels_ == 2;
    // The factor sqrt 2 makes the centre exactly unity, as cos(pi/4) * sqrt 2 = 1; hard left gives
    // about 1.414 on the left and 0 on the right.
    const float left = panned ? static_cast<float>(std::cos(angle) * std::numbers::sqrt2) : 1.0f;
    const float right = panned ? static_cast<float>(std::sin(angle) * std::numbers::sqrt2) : 1.0f;
    // Whole runs of frames that land without wrapping, so the inner loop has no branch.
    std::size_t from = 0;
    std::size_t to = start % length;
    if (start >= length && !wrap) {
        return;
    }
    while (from < source.frames()) {
        // With wrap, a source of 130 frames placed at frame 90 of a 100-frame buffer lands in runs
        // of 10, 100 and 20, so a long source overlaps itself.
        const std::size_t run = std::min(source.frames() - from, length - to);
        MixRun(source, from, to, run, gain * left, gain * right);
        from += run;
        if (!wrap) {
            return;
        }
        to = 0;
    }
}

void SampleBuffer::MixRun(const SampleBuffer& source, std::size_t from, std::size_t to,
                          std::size_t count, float leftGain, float rightGain) {
    const float* in = source.samples_.data() + from * source.channels_;
    float* out = samples_.data() + to * channels_;
    if (channels_ == 1) {
        // Stereo into mono keeps the left channel, as it always has.
        for (std::size_t i = 0; i < count; ++i) {
            out[i] += in[i * source.channels_] * leftGain;
        }
    } else if (source.channels_ == 1) {
        for (std::size_t i = 0; i < count; ++i) {
            out[2 * i] += in[i] * leftGain;
            out[2 * i + 1] += in[i] * rightGain;
        }
    } else {
        // Both gains are equal here, since Mix pans only a mono source, so i can step over whole
        // left and right pairs.
        for (std::size_t i = 0; i < 2 * count; i += 2) {
            out[i] += in[i] * leftGain;
            out[i + 1] += in[i + 1] * rightGain;
        }
    }
}

void SampleBuffer::GrowTo(std::size_t frames) {
    if (frames * channels_ > samples_.size()) {
        samples_.resize(frames * channels_, 0.0f);
    }
}

void SampleBuffer::Scale(float gain) {
    for (float& s : samples_) {
        s *= gain;
    }
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void SampleBuffer::NormalizePeak(float targetPeak) {
    const float peak = Peak();
    if (peak > 0.0f) {
        Scale(targetPeak / peak);
    }
}

void SampleBuffer::FadeEdges(double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t length = frames();
    // Capped at the length so that a short buffer is not overrun. If the two fades overlap, the
    // shared frames are scaled by both.
    const auto fadeIn = std::min(length, static_cast<std::size_t>(fadeInSeconds * kSampleRate));
    const auto fadeOut = std::min(length, static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        for (int c = 0; c < channels_; ++c) {
            at(i, c) *= static_cast<float>(i) / static_cast<float>(fadeIn);
        }
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        for (int c = 0; c < channels_; ++c) {
            at(length - 1 - i, c) *= static_cast<float>(i) / static_cast<float>(fadeOut);
        }
    }
}

void SampleBuffer::FoldLoop(double crossfadeSeconds) {
    const auto overlap =
        std::min(frames() / 2, static_cast<std::size_t>(crossfadeSeconds * kSampleRate));
    if (overlap == 0) {
        return;
    }
    const std::size_t kept = frames() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap);
        for (int c = 0; c < channels_; ++c) {
            // With 100 frames and an overlap of 20, frame 0 becomes old frame 80, the natural
            // successor of frame 79, which is now the last; by frame 19 the original start makes
            // up 95 percent.
            at(i, c) = at(i, c) * in + at(kept + i, c) * (1.0f - in);
        }
    }
    samples_.resize(kept * channels_);
}

AudioClip SampleBuffer::ToClip(std::string name, bool loopable) const {
    std::vector<std::int16_t> pcm(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const float scaled = std::clamp(samples_[i] * 32767.0f, -32767.0f, 32767.0f);
        // Half away from zero, as std::lround, without a library call per sample; in double the
        // added half is exact, so no float just below a half rounds up.
        const double half = scaled < 0.0f ? -0.5 : 0.5;
        // The cast truncates towards zero, so adding the half rounds: 0.5 scales to 16383.5 and
        // becomes 16384. Full scale reaches 32767.5 and still truncates to 32767, within range.
        pcm[i] = static_cast<std::int16_t>(static_cast<double>(scaled) + half);
    }
    return AudioClip(std::move(name), channels_, std::move(pcm), loopable);
}

}  // namespace platform::synth
