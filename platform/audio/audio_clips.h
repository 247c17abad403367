#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// The built-in sounds, synthesized by our own code: each is made on its first request and
// then shared for the life of the process. Safe to call from any thread.
class AudioClips {
  public:
    // The named clip, or nullptr (and a warning) when no such clip exists.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Get(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    [[nodiscard]] static std::vector<std::string_view> Names();
    // Synthesizes every clip now, for a loading screen rather than the first frame of play.
    static void Preload();
};

}  // namespace platform
