/*
 * Keeps the stored music setting, the listener's volume and the two buttons in step.
 * SetMusicEnabled stores the choice and applies it through SetMusicState, which by itself stores
 * nothing.
 */
#include "watersort/music_controller.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/key_value_store.h"
#include "watersort/keys.h"

namespace watersort {

void MusicController::OnStart() {
    if (MusicOffBtn) {
        MusicOffBtn->onClick.AddListener([this] { SetMusicEnabled(false); });
    }
    if (MusicOnBtn) {
        MusicOnBtn->onClick.AddListener([this] { SetMusicEnabled(true); });
    }
    SetMusicState(platform::Prefs::GetInt(kKeyMusicEnabled, 0) == 1);
    if (music && !music->isPlaying()) {
        music->Play();
    }
}

void MusicController::SetMusicEnabled(bool enabled) {
    platform::Prefs::SetInt(kKeyMusicEnabled, enabled ? 1 : 0);
    platform::Prefs::Save();
    SetMusicState(platform::Prefs::GetInt(kKeyMusicEnabled, 0) == 1);
}

void MusicController::SetMusicState(bool enabled) {
    // Off silences the listener and leaves the music source playing, so switching on again needs
    // no Play call.
    platform::AudioListener::SetVolume(enabled ? 1.0f : 0.0f);
    if (MusicOnBtn) {
        MusicOnBtn->object().SetActive(!enabled);
    }
    if (MusicOffBtn) {
        MusicOffBtn->object().SetActive(enabled);
    }
}

}  // namespace watersort
