#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/play_record.h"

namespace platform {

class AudioSystem;

// Shortcuts to the current engine's audio for code that has no source of its own: interface
// sounds, and automation reading what played.
class Audio {
  public:
    // The current engine's audio system, created on first use.
    [[nodiscard]] static AudioSystem& System();
    // Plays clip once, owned by no object; it stops by itself or with the engine.
    static void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // The same with a built-in clip by name (see AudioClips); unknown names only warn.
    static void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    // True when no device is heard (the state is tracked all the same).
    [[nodiscard]] static bool IsSilent();
    [[nodiscard]] static const std::deque<PlayRecord>& PlayLog();
    static void ClearPlayLog();
};

}  // namespace platform
