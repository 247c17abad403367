/*
 * Forwards each static call to the audio system of whichever engine is current at that moment, so
 * pause state and master volume belong to that engine and none is kept here.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {
AudioSystem& System() {
    return Engine::Current().System<AudioSystem>();
}
}  // namespace

void AudioListener::SetPause(bool paused) {
    System().SetListenerPaused(paused);
}
bool AudioListener::IsPaused() {
    return System().listenerPaused();
}
void AudioListener::SetVolume(float volume) {
    System().SetMasterVolume(volume);
}
float AudioListener::Volume() {
    return System().masterVolume();
}

}  // namespace platform
