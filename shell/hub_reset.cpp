/*
 * Restores the engine-wide time scale and audio state whenever its object is enabled.
 */
#include "shell/hub_reset.h"

#include "platform/audio/audio_listener.h"
#include "platform/scene/time.h"

void HubReset::OnEnable() {
    platform::Time::setTimeScale(1.0f);
    platform::AudioListener::SetPause(false);
    platform::AudioListener::SetVolume(1.0f);
}
