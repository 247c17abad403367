/*
 * Keeps the list of voices with their timing and drives the output from it. Play and PlayOneShot
 * both pass through Start, which fills a Voice, starts it on the output and logs it; BeginFrame
 * then advances positions and drops voices that ended or lost their source. Whether a voice is
 * silent for now is decided in Held, from its own paused flag and the listener pause. Progress is
 * computed here and not asked of the output.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/sdl_mixer_output.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

std::unique_ptr<AudioOutput> OpenDefaultOutput() {
    std::string failure;
    if (auto device = SdlMixerOutput::Open(failure)) {
        return device;
    }
    LogWarning("audio: no sound device (" + failure + "); running silent");
    return std::make_unique<SilentOutput>();
}

std::int64_t CurrentFrame() {
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->clock().frameCount : 0;
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(OpenDefaultOutput()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {
    // A null output is replaced, so the other methods use output_ without checking it.
    if (!output_) {
        output_ = std::make_unique<SilentOutput>();
    }
    output_->SetMasterVolume(masterVolume_);
}

AudioSystem::~AudioSystem() {
    for (const Voice& voice : voices_) {
        output_->Stop(voice.id);
    }
}

bool AudioSystem::Owns(const Voice& voice, const AudioSource& source) {
    return voice.owned && voice.owner.get() == &source;
}

bool AudioSystem::Held(const Voice& voice) const noexcept {
    // The two pauses are independent: UnPause on a source clears only voice.paused, so the voice
    // stays held while the listener is paused, unless it opted out.
    return voice.paused || (listenerPaused_ && !voice.ignoreListenerPause);
}

float AudioSystem::Loudness(const AudioSource* source, float volumeScale) {
    if (!source) {
        return std::clamp(volumeScale, 0.0f, 1.0f);
    }
    return source->mute() ? 0.0f : std::clamp(source->volume() * volumeScale, 0.0f, 1.0f);
}

// Moves each voice that is not held by delta times pitch. For a 2.0 second loop at position 1.9, a
// delta of 0.25 at pitch 2 gives 2.4, which wraps to 0.4; without loop the voice is stopped
// instead.
void AudioSystem::BeginFrame() {
    const Engine* engine = Engine::CurrentOrNull();
    const double delta = engine ? engine->clock().unscaledDeltaTime : 0.0;
    for (Voice& voice : voices_) {
        // The owned flag tells a source that has gone from a sound that never had one; the latter
        // has a null owner too and must play on.
        if (voice.owned && !voice.owner) {
            output_->Stop(voice.id);  // its source vanished without being disabled
            voice.id = 0;
            continue;
        }
        if (Held(voice)) {
            continue;
        }
        voice.position += delta * voice.pitch;
        const double length = voice.clip->lengthSeconds();
        if (voice.position < length) {
            continue;
        }
        // A clip of zero length ends even when looping, since fmod by zero would turn the position
        // into NaN.
        if (voice.loop && length > 0.0) {
            voice.position = std::fmod(voice.position, length);
        } else {
            output_->Stop(voice.id);
            voice.id = 0;
        }
    }
    // Zero marks a finished voice, as outputs hand out non-zero ids. Erasing waits until here so
    // that the loop above does not change the vector it walks.
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

void AudioSystem::Play(const AudioSource& source) {
    // Only the old main voice goes and one-shots sound on. This keeps at most one main voice per
    // source, which Position relies on when it returns the first match.
    StopVoices(source, false);
    Start(&source, source.clip(), false, 1.0f);
}

void AudioSystem::PlayOneShot(const AudioSource* source, std::shared_ptr<const AudioClip> clip,
                              float volumeScale) {
    Start(source, std::move(clip), true, volumeScale);
}

void AudioSystem::Start(const AudioSource* source, std::shared_ptr<const AudioClip> clip,
                        bool oneShot, float volumeScale) {
    if (!clip) {
        return;
    }
    Voice voice;
    voice.clip = std::move(clip);
    voice.owned = source != nullptr;
    voice.owner = source;
    voice.oneShot = oneShot;
    voice.loop = !oneShot && source && source->loop();
    voice.ignoreListenerPause = source && source->ignoreListenerPause();
    voice.pitch = source ? source->pitch() : 1.0f;
    voice.volumeScale = volumeScale;
    // Held reads ignoreListenerPause, so that field must be set before this call; otherwise a
    // source that opted out would start silent under a listener pause.
    voice.id = output_->Start(voice.clip, voice.loop, Loudness(source, volumeScale), voice.pitch,
                              Held(voice));
    // Must come before the push, which moves the voice and leaves its clip pointer empty.
    Record(*voice.clip, source, oneShot);
    voices_.push_back(std::move(voice));
}

void AudioSystem::Record(const AudioClip& clip, const AudioSource* source, bool oneShot) {
    if (playLog_.size() >= kPlayLogCapacity) {
        playLog_.pop_front();
    }
    playLog_.push_back(PlayRecord{clip.name(), source ? source->object().path() : std::string(),
                                  oneShot, CurrentFrame()});
}

void AudioSystem::StopVoices(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!Owns(voice, source) || (voice.oneShot && !oneShotsToo)) {
            return false;
        }
        output_->Stop(voice.id);
        return true;
    });
}

void AudioSystem::Stop(const AudioSource& source) {
    StopVoices(source, true);
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        if (Owns(voice, source) && voice.paused != paused) {
            voice.paused = paused;
            output_->SetPaused(voice.id, Held(voice));
        }
    }
}

void AudioSystem::Refresh(const AudioSource& source) {
    for (Voice& voice : voices_) {
        if (!Owns(voice, source)) {
            continue;
        }
        voice.pitch = source.pitch();
        // Can only turn looping off. Once false it stays false for this voice, even if the source
        // switches loop on again; BeginFrame then stops the voice at the end of the current pass.
        voice.loop = voice.loop && source.loop();
        voice.ignoreListenerPause = source.ignoreListenerPause();
        // The stored scale is applied again, so a one-shot started at 0.5 goes to 0.4 when the
        // source volume becomes 0.8.
        output_->SetVolume(voice.id, Loudness(&source, voice.volumeScale));
        output_->SetPaused(voice.id, Held(voice));
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return Owns(v, source) && !v.paused; });
}

double AudioSystem::Position(const AudioSource& source) const {
    for (const Voice& voice : voices_) {
        if (Owns(voice, source) && !voice.oneShot) {
            return voice.position;
        }
    }
    return 0.0;
}

void AudioSystem::SetListenerPaused(bool paused) {
    if (listenerPaused_ == paused) {
        return;
    }
    // Set before the loop, because Held reads it for each voice.
    listenerPaused_ = paused;
    for (const Voice& voice : voices_) {
        output_->SetPaused(voice.id, Held(voice));
    }
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    output_->SetMasterVolume(masterVolume_);
}

}  // namespace platform
