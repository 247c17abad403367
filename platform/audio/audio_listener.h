#pragma once

namespace platform {

// The global controls of the current engine's audio: what engines call the listener.
class AudioListener {
  public:
    // Pauses (true) or resumes every voice, one-shots included, except those of sources that
    // ignore the listener pause. Voices started while paused wait too.
    static void SetPause(bool paused);
    [[nodiscard]] static bool IsPaused();
    // Master volume 0..1 (clamped), applied on top of every source's own volume.
    static void SetVolume(float volume);
    [[nodiscard]] static float Volume();
};

}  // namespace platform
