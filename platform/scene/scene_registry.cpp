/*
 * Keeps scene definitions in one vector and finds them by name or build index with a linear
 * search, returning null when nothing matches.
 */
#include "platform/scene/scene_registry.h"

#include <algorithm>

namespace platform {

void SceneRegistry::Register(std::string name, int buildIndex, std::function<void(Engine&)> build) {
    // May drop two entries: with A at 0 and B at 1, registering A at 1 removes both. Negative
    // indexes never clash.
    std::erase_if(scenes_, [&](const SceneDefinition& s) {
        return s.name == name || (buildIndex >= 0 && s.buildIndex == buildIndex);
    });
    scenes_.push_back({std::move(name), buildIndex, std::move(build)});
}

// The pointer refers into scenes_, so do not keep it across a Register.
const SceneDefinition* SceneRegistry::Find(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

const SceneDefinition* SceneRegistry::Find(int buildIndex) const {
    if (buildIndex < 0) {
        return nullptr;
    }
    for (const auto& s : scenes_) {
        if (s.buildIndex == buildIndex) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace platform
