#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace platform {

// A voice on the output device: one clip sounding once or in a loop.
using VoiceId = std::uint64_t;

// Where the audio system sends sound. It only plays what it is told; the audio system keeps
// the authoritative state (what plays, where, for how long) whether or not a device listens.
class AudioOutput {
  public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput() = default;

    // False when nothing is heard (no device).
    [[nodiscard]] virtual bool audible() const = 0;
    // Starts clip from its beginning (held silent from the first sample when paused). volume
    // is 0..1 before the master volume; pitch scales the playback rate and is fixed for the
    // life of the voice. Answers a non-zero id, even when the device had no room for it.
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                          float pitch, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Stops a voice (with a fade short enough to be unheard but long enough not to click).
    // Unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

// The output used when no device opens: hears nothing, hands out ids.
class SilentOutput final : public AudioOutput {
  public:
    [[nodiscard]] bool audible() const override { return false; }
    VoiceId Start(const std::shared_ptr<const AudioClip>&, bool, float, float, bool) override {
        return nextVoice_++;
    }
    void SetVolume(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void Stop(VoiceId) override {}
    void SetMasterVolume(float) override {}

  private:
    VoiceId nextVoice_ = 1;
};

}  // namespace platform
