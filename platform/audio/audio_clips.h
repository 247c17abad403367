#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// The built-in sounds, synthesized by our own code: each is made once, ahead of time by the
// preload or else on its first request, and then shared for the life of the process (about
// 8 MB of 16-bit samples for the whole library). Safe to call from any thread.
class AudioClips {
  public:
    // The named clip, or nullptr (and a warning) when no such clip exists. Before the preload
    // finished this may wait for the clip to be synthesized.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Get(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    [[nodiscard]] static std::vector<std::string_view> Names();
    // Starts synthesizing every clip on background threads and returns at once, so that the
    // sounds are ready before any scene asks for them. A process may exit while it runs.
    static void PreloadInBackground();
    // Returns once every clip is ready, synthesizing on this thread the ones no background
    // thread has taken: for a loading screen rather than the first frame of play.
    static void Preload();
    [[nodiscard]] static bool IsReady(std::string_view name);
    // Requests that had to wait for a clip to be synthesized; none after Preload.
    [[nodiscard]] static std::size_t requestsThatWaited();
};

}  // namespace platform
