#include "platform/audio/synth/sample_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/oscillator.h"

namespace platform::synth {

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
    const float panGain[2] = {static_cast<float>(std::cos(angle) * std::numbers::sqrt2),
                              static_cast<float>(std::sin(angle) * std::numbers::sqrt2)};
    for (std::size_t i = 0; i < source.frames(); ++i) {
        std::size_t frame = start + i;
        if (frame >= length) {
            if (!wrap) {
                return;
            }
            frame %= length;
        }
        for (int c = 0; c < channels_; ++c) {
            const int from = source.channels_ == 1 ? 0 : c;
            const float value = source.at(i, from) * gain;
            const bool panned = source.channels_ == 1 && channels_ == 2;
            at(frame, c) += panned ? value * panGain[c] : value;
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
            at(i, c) = at(i, c) * in + at(kept + i, c) * (1.0f - in);
        }
    }
    samples_.resize(kept * channels_);
}

AudioClip SampleBuffer::ToClip(std::string name, bool loopable) const {
    std::vector<std::int16_t> pcm(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const float scaled = std::clamp(samples_[i] * 32767.0f, -32767.0f, 32767.0f);
        pcm[i] = static_cast<std::int16_t>(std::lround(scaled));
    }
    return AudioClip(std::move(name), channels_, std::move(pcm), loopable);
}

}  // namespace platform::synth
