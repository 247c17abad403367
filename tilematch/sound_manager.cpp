/*
 * Turns the game's clip names into built-in sounds and plays them as one-shots on a single audio
 * source. The public operations all pass through Play, which checks the sound switch, finds the
 * service and looks the name up in a fixed table.
 */
#include "tilematch/sound_manager.h"

#include <utility>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "tilematch/config.h"

namespace tilematch {

// Scans the table in order and returns the first match; an unlisted name falls back to "click".
// The result views a string literal, so it stays valid after the call.
std::string_view SoundManager::BuiltInClipFor(std::string_view clip) {
    // The game's clips are settings; these built-in sounds stand for them.
    static constexpr std::pair<std::string_view, std::string_view> kTable[] = {
        {"block_click", "tap"},
        {"sfx_wind", "whoosh"},
        {"blockMoveFinish", "pop"},
        {"free_block", "match"},
        {"no_more_move", "error"},
        {"blockClear", "unlock"},
        {"showBoard", "whoosh"},
        {"showView", "pop"},
        {"game_over", "lose"},
        {"sfx_popup", "pop"},
        {"click2", "click"},
        {"hideView", "whoosh"},
        {"notification", "click"},
        {"spin", "tap"},
        {"reward", "unlock"},
        {"blockCash", "coin"},
        {"gold", "coin"},
        {"winstarPop", "pop"},
        {"win", "win"},
        {"voice", "win"},
        {"horeo", "win"},
        {"phaogiay", "pop"},
    };
    for (const auto& [name, builtIn] : kTable) {
        if (name == clip) {
            return builtIn;
        }
    }
    return "click";
}

// Adds a source only when the object has none yet, so an existing one is kept.
void SoundManager::OnSingletonCreate() {
    if (!object().GetBehaviour<platform::AudioSource>()) {
        object().AddBehaviour<platform::AudioSource>();
    }
}

void SoundManager::Play(std::string_view clip) {
    // Checked before Instance(), so a muted game does not create the service just to stay silent.
    if (!Config::isSound) {
        return;
    }
    SoundManager* manager = Instance();
    auto* source = manager ? manager->object().GetBehaviour<platform::AudioSource>() : nullptr;
    if (!source) {
        return;
    }
    source->PlayOneShot(platform::AudioClips::Get(BuiltInClipFor(clip)));
}

}  // namespace tilematch
