#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace platform {

class AudioSystem;

// Plays clips on its object: one main clip (optionally looping) plus any number of one-shots
// laid over it. The sound stops when the object is deactivated or destroyed, or the source is
// disabled. Sound is not positioned in space: the spatial blend is kept but not applied.
class AudioSource final : public Behaviour {
  public:
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const noexcept { return clip_; }
    // A different clip stops everything the source plays.
    void setClip(std::shared_ptr<const AudioClip> clip);

    // (Re)starts the clip from its beginning; a warning and nothing else on a disabled source.
    void Play();
    // Plays clip once over whatever plays, at volume() * volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and one-shots where they are; UnPause carries on from there.
    void Pause();
    void UnPause();
    // True while the clip or a one-shot sounds (muted counts, paused does not). A clip that is
    // not looping stops after its length in real time, divided by the pitch.
    [[nodiscard]] bool isPlaying() const;
    // Seconds into the main clip.
    [[nodiscard]] double time() const;

    // Switching loop off lets the current pass finish; switching it on applies at the next Play.
    [[nodiscard]] bool loop() const noexcept { return loop_; }
    void setLoop(bool loop);
    // A muted source keeps playing, unheard.
    [[nodiscard]] bool mute() const noexcept { return mute_; }
    void setMute(bool mute);
    // 0..1, clamped.
    [[nodiscard]] float volume() const noexcept { return volume_; }
    void setVolume(float volume);
    // Playback rate, 0.05..4; a sounding clip keeps the pitch it started with on the device,
    // while its timing follows the new one.
    [[nodiscard]] float pitch() const noexcept { return pitch_; }
    void setPitch(float pitch);
    // Plays the clip each time the source becomes enabled and active.
    [[nodiscard]] bool playOnAwake() const noexcept { return playOnAwake_; }
    void setPlayOnAwake(bool play) noexcept { playOnAwake_ = play; }
    // Keeps sounding through AudioListener::SetPause(true) (for pause-menu sounds).
    [[nodiscard]] bool ignoreListenerPause() const noexcept { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool ignore);
    [[nodiscard]] float spatialBlend() const noexcept { return spatialBlend_; }
    void setSpatialBlend(float blend) noexcept { spatialBlend_ = blend; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    [[nodiscard]] bool CanPlay() const;
    [[nodiscard]] AudioSystem* ExistingSystem() const;
    void Refresh();

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;
    float spatialBlend_ = 0.0f;
};

}  // namespace platform
