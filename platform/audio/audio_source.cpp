/*
 * Keeps the settings of one source and hands the sounding itself to the engine's audio system,
 * which reads them back through the reference it is given. Play and PlayOneShot check CanPlay
 * first and then ask the engine for the system; stopping, pausing, queries and setting changes go
 * through ExistingSystem and do nothing without one. Setters store the new value before calling
 * Refresh, because the system reads it from the source.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace platform {

AudioSystem* AudioSource::ExistingSystem() const {
    return engine().FindSystem<AudioSystem>();
}

bool AudioSource::CanPlay() const {
    // Not isActiveAndEnabled(): a scene may start a sound while its construction batch is
    // still open, before the creation hooks ran.
    return enabled() && !isDestroyed() && object().activeInHierarchy();
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Compares pointers, not contents: setting the same clip object again leaves the sound
    // running, while an equal copy stops it.
    if (clip == clip_) {
        return;
    }
    clip_ = std::move(clip);
    // Stop ends one-shots as well as the main clip. The new clip, which may be null, waits for the
    // next Play.
    if (AudioSystem* system = ExistingSystem()) {
        system->Stop(*this);
    }
}

void AudioSource::Play() {
    if (!CanPlay()) {
        LogWarning("audio: cannot play a disabled audio source (" + object().path() + ")");
        return;
    }
    if (clip_) {
        engine().System<AudioSystem>().Play(*this);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        LogWarning("audio: PlayOneShot without a clip (" + object().path() + ")");
        return;
    }
    if (!CanPlay()) {
        LogWarning("audio: cannot play a disabled audio source (" + object().path() + ")");
        return;
    }
    engine().System<AudioSystem>().PlayOneShot(this, std::move(clip), volumeScale);
}

void AudioSource::Stop() {
    if (AudioSystem* system = ExistingSystem()) {
        system->Stop(*this);
    }
}

void AudioSource::Pause() {
    if (AudioSystem* system = ExistingSystem()) {
        system->SetPaused(*this, true);
    }
}

void AudioSource::UnPause() {
    if (AudioSystem* system = ExistingSystem()) {
        system->SetPaused(*this, false);
    }
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = ExistingSystem();
    return system && system->IsPlaying(*this);
}

double AudioSource::time() const {
    const AudioSystem* system = ExistingSystem();
    return system ? system->Position(*this) : 0.0;
}

void AudioSource::Refresh() {
    if (AudioSystem* system = ExistingSystem()) {
        system->Refresh(*this);
    }
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    Refresh();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    Refresh();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::setPitch(float pitch) {
    // The lower bound stays above zero so that a clip always moves towards its end: at 0.05 a one
    // second clip takes 20 seconds, at 0 it would never finish.
    pitch_ = std::clamp(pitch, 0.05f, 4.0f);
    Refresh();
}

void AudioSource::setIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    Refresh();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform
