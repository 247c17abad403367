#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A finished sound: interleaved 16-bit PCM at 44.1 kHz, mono or stereo, with a name. Immutable
// once made; shared between sources through std::shared_ptr<const AudioClip>.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44'100;

    // samples holds channels * frames values, interleaved; channels is 1 or 2. A loopable
    // clip's last frame runs smoothly into its first.
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples,
              bool loopable = false);

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] int channels() const noexcept { return channels_; }
    [[nodiscard]] std::size_t frameCount() const noexcept { return samples_.size() / channels_; }
    [[nodiscard]] double lengthSeconds() const noexcept {
        return static_cast<double>(frameCount()) / kSampleRate;
    }
    [[nodiscard]] std::span<const std::int16_t> samples() const noexcept { return samples_; }
    [[nodiscard]] bool loopable() const noexcept { return loopable_; }
    // Distinct for every clip made in this process; output devices key their caches on it.
    [[nodiscard]] std::uint64_t id() const noexcept { return id_; }

  private:
    std::string name_;
    int channels_;
    std::vector<std::int16_t> samples_;
    bool loopable_;
    std::uint64_t id_;
};

}  // namespace platform
