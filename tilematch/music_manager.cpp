/*
 * Plays one looping background track through an audio source that sits on the singleton's own
 * object. Playing goes through Instance(), while stopping and removing read the bare instance
 * pointer and do nothing when it is null. A clip stays on the source once it is picked, so the
 * random choice is made just while the source has none.
 */
#include "tilematch/music_manager.h"

#include <array>
#include <string_view>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "tilematch/config.h"

namespace tilematch {

namespace {
constexpr std::array<std::string_view, 2> kListBgMusic = {"music_menu", "music_game"};
}

void MusicManager::OnSingletonCreate() {
    if (!object().GetBehaviour<platform::AudioSource>()) {
        auto* source = object().AddBehaviour<platform::AudioSource>();
        source->setLoop(true);
        source->setVolume(0.6f);
    }
}

void MusicManager::PlayMusicBG() {
    if (!Config::isMusic) {
        return;
    }
    MusicManager* manager = Instance();
    auto* source = manager->object().GetBehaviour<platform::AudioSource>();
    if (!source) {
        return;
    }
    if (!source->clip()) {
        // The index has to stay below the list's size, 2, so this relies on Range leaving out its
        // upper bound.
        const int pick = platform::Random::Range(0, static_cast<int>(kListBgMusic.size()));
        source->setClip(platform::AudioClips::Get(kListBgMusic[pick]));
        source->setLoop(true);
    }
    if (!source->isPlaying()) {
        source->Play();
    }
    manager->isPlaying = true;
}

void MusicManager::StopMusicBG() {
    MusicManager* manager = instance;
    if (!manager) {
        return;
    }
    manager->isPlaying = false;
    if (auto* source = manager->object().GetBehaviour<platform::AudioSource>()) {
        source->Stop();
    }
}

void MusicManager::Remove() {
    if (MusicManager* manager = instance) {
        // Stopped before Destroy, because StopMusicBG reaches the source through the instance.
        StopMusicBG();
        manager->engine().Destroy(manager->gameObject());
    }
}

}  // namespace tilematch
