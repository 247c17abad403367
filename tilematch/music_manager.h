#pragma once

#include "shell/singleton_persistent.h"

namespace tilematch {

// The background music: one persistent behaviour with a looping source. The first play picks
// a track at random and later plays resume it; nothing plays while music is switched off.
class MusicManager final : public SingletonPersistent<MusicManager> {
  public:
    bool isPlaying = false;

    // Only when Config::isMusic.
    static void PlayMusicBG();
    static void StopMusicBG();
    // Stops the music and removes the service (leaving the game for the hub).
    static void Remove();

  protected:
    void OnSingletonCreate() override;
};

}  // namespace tilematch
