#include "platform/audio/audio_clips.h"

#include <deque>
#include <mutex>
#include <string>

#include "platform/audio/clips/clip_recipes.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// One per recipe: each clip is made once, and making one never blocks requests for another
// (a loading thread can synthesize the music while the game asks for a click).
struct CachedClip {
    std::once_flag made;
    std::shared_ptr<const AudioClip> clip;
};

// Never destroyed: clips may still be referenced by objects torn down at exit.
std::deque<CachedClip>& Cache() {
    static auto* cache = new std::deque<CachedClip>(clips::AllRecipes().size());
    return *cache;
}

// Index of the named recipe, or -1.
int FindRecipe(std::string_view name) {
    const auto recipes = clips::AllRecipes();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        if (recipes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    const int index = FindRecipe(name);
    if (index < 0) {
        LogWarning("audio: no clip named \"" + std::string(name) + "\"");
        return nullptr;
    }
    CachedClip& cached = Cache()[static_cast<std::size_t>(index)];
    std::call_once(cached.made, [&] {
        cached.clip = std::make_shared<const AudioClip>(clips::AllRecipes()[index].make());
    });
    return cached.clip;
}

bool AudioClips::Has(std::string_view name) {
    return FindRecipe(name) >= 0;
}

std::vector<std::string_view> AudioClips::Names() {
    std::vector<std::string_view> names;
    for (const clips::ClipRecipe& recipe : clips::AllRecipes()) {
        names.push_back(recipe.name);
    }
    return names;
}

void AudioClips::Preload() {
    for (const clips::ClipRecipe& recipe : clips::AllRecipes()) {
        (void)Get(recipe.name);
    }
}

}  // namespace platform
