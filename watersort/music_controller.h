#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/handle.h"
#include "platform/ui/button.h"
#include "shell/singleton_persistent.h"

namespace watersort {

// The persistent music switch: "MusicEnabled" sets the listener's volume and which of the
// two buttons shows. Its object survives scene loads, so the music plays on between screens.
class MusicController final : public SingletonPersistent<MusicController> {
  public:
    platform::Ref<platform::Button> MusicOnBtn;
    platform::Ref<platform::Button> MusicOffBtn;
    platform::Ref<platform::AudioSource> music;

    void SetMusicEnabled(bool enabled);
    void SetMusicState(bool enabled);

  protected:
    void OnStart() override;
};

}  // namespace watersort
