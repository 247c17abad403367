/*
 * Forwards static calls to the audio system of the current engine. The engine is looked up on
 * every call, so nothing here holds on to an old one, but a reference obtained from it must not be
 * kept beyond that engine's life.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/engine.h"

namespace platform {

AudioSystem& Audio::System() {
    return Engine::Current().System<AudioSystem>();
}

void Audio::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    System().PlayOneShot(nullptr, std::move(clip), volumeScale);
}

void Audio::PlayOneShot(std::string_view clipName, float volumeScale) {
    // An unknown name gives a null clip, which Get has already warned about, so nothing is played.
    if (auto clip = AudioClips::Get(clipName)) {
        PlayOneShot(std::move(clip), volumeScale);
    }
}

bool Audio::IsSilent() {
    return System().silent();
}
const std::deque<PlayRecord>& Audio::PlayLog() {
    return System().playLog();
}
void Audio::ClearPlayLog() {
    System().ClearPlayLog();
}

}  // namespace platform
