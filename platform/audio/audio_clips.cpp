#include "platform/audio/audio_clips.h"

#include <algorithm>
#include <string>
#include <thread>

#include "platform/audio/clip_cache.h"
#include "platform/audio/clips/clip_recipes.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Never destroyed: clips may still be referenced by objects torn down at exit, and a preload
// still running at exit is simply abandoned rather than waited for.
ClipCache& Cache() {
    static auto* cache = new ClipCache(clips::AllRecipes());
    return *cache;
}

// Leaves a core for the frame thread; two music loops dominate, so more than three gain little.
int PreloadWorkers() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    auto clip = Cache().Get(name);
    if (!clip) {
        LogWarning("audio: no clip named \"" + std::string(name) + "\"");
    }
    return clip;
}

bool AudioClips::Has(std::string_view name) {
    return Cache().Has(name);
}

std::vector<std::string_view> AudioClips::Names() {
    std::vector<std::string_view> names;
    for (const clips::ClipRecipe& recipe : clips::AllRecipes()) {
        names.push_back(recipe.name);
    }
    return names;
}

void AudioClips::Preload() {
    Cache().FinishPreload();
}

void AudioClips::PreloadInBackground() {
    Cache().StartPreload(PreloadWorkers());
}

bool AudioClips::IsReady(std::string_view name) {
    return Cache().IsReady(name);
}

std::size_t AudioClips::requestsThatWaited() {
    return Cache().requestsThatWaited();
}

}  // namespace platform
