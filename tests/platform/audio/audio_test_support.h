#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// A silent clip of an exact length, so tests can reason about time precisely.
inline std::shared_ptr<const AudioClip> SilentClip(std::string name, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    return std::make_shared<const AudioClip>(std::move(name), 1,
                                             std::vector<std::int16_t>(frames, 0));
}

// Chooses the SDL audio driver for the scope (read when the audio subsystem starts).
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            previous_ = old;
            hadPrevious_ = true;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        if (hadPrevious_) {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

  private:
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace platform
