#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/play_record.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/handle.h"

namespace platform {

class AudioSource;

// Owns every sounding voice and its play position. Positions advance by the frame's unscaled
// (real) delta at the start of each frame, so a clip ends after its length of real time whether
// or not a device is listening, and tests stepping the engine see exactly what a player hears.
// Create it before the first frame (Engine::System<AudioSystem>()): systems must not be added
// while the engine walks them.
class AudioSystem final : public EngineSystem {
  public:
    static constexpr std::size_t kPlayLogCapacity = 1000;

    // Opens SDL_mixer on the default device; when that fails, logs one line and runs silent.
    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioOutput> output);
    ~AudioSystem() override;

    [[nodiscard]] int order() const override { return system_order::kAudio; }
    void BeginFrame() override;

    // --- voices of sources; AudioSource is the way in ---
    // (Re)starts the source's clip from the beginning, with its current settings.
    void Play(const AudioSource& source);
    // Overlays clip once; source may be null for sounds that belong to no object.
    void PlayOneShot(const AudioSource* source, std::shared_ptr<const AudioClip> clip,
                     float volumeScale);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    // Applies changed volume, mute, pitch, loop (switching off only) and listener-pause opt-out.
    void Refresh(const AudioSource& source);
    // True while the source has a voice that is not paused by the source itself.
    [[nodiscard]] bool IsPlaying(const AudioSource& source) const;
    // Seconds into the source's clip (0 when it is not playing).
    [[nodiscard]] double Position(const AudioSource& source) const;

    // --- the listener ---
    // Holds every voice in place (sources opted out excepted); isPlaying stays true.
    void SetListenerPaused(bool paused);
    [[nodiscard]] bool listenerPaused() const noexcept { return listenerPaused_; }
    void SetMasterVolume(float volume);
    [[nodiscard]] float masterVolume() const noexcept { return masterVolume_; }

    [[nodiscard]] bool silent() const { return !output_->audible(); }
    [[nodiscard]] std::size_t voiceCount() const noexcept { return voices_.size(); }
    // Every start, oldest first; the newest kPlayLogCapacity are kept.
    [[nodiscard]] const std::deque<PlayRecord>& playLog() const noexcept { return playLog_; }
    void ClearPlayLog() noexcept { playLog_.clear(); }

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        bool owned = false;  // started by a source (which may since have gone)
        Ref<const AudioSource> owner;
        bool oneShot = false;
        bool loop = false;
        bool paused = false;  // by its source
        bool ignoreListenerPause = false;
        float pitch = 1.0f;
        float volumeScale = 1.0f;
        double position = 0.0;  // seconds into the clip
    };

    void Start(const AudioSource* source, std::shared_ptr<const AudioClip> clip, bool oneShot,
               float volumeScale);
    void Record(const AudioClip& clip, const AudioSource* source, bool oneShot);
    [[nodiscard]] bool Held(const Voice& voice) const noexcept;
    [[nodiscard]] static float Loudness(const AudioSource* source, float volumeScale);
    [[nodiscard]] static bool Owns(const Voice& voice, const AudioSource& source);
    void StopVoices(const AudioSource& source, bool oneShotsToo);

    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice> voices_;
    std::deque<PlayRecord> playLog_;
    bool listenerPaused_ = false;
    float masterVolume_ = 1.0f;
};

}  // namespace platform
