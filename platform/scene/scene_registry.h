#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

// One scene of the build list: a name, a build index and the code that builds its objects.
struct SceneDefinition {
    std::string name;
    int buildIndex = -1;
    std::function<void(Engine&)> build;
};

// The build list. Names and indexes are unique; registering either again replaces the entry.
class SceneRegistry {
  public:
    void Register(std::string name, int buildIndex, std::function<void(Engine&)> build);
    [[nodiscard]] const SceneDefinition* Find(std::string_view name) const;
    [[nodiscard]] const SceneDefinition* Find(int buildIndex) const;
    [[nodiscard]] const std::vector<SceneDefinition>& all() const noexcept { return scenes_; }

  private:
    std::vector<SceneDefinition> scenes_;
};

// Progress of an asynchronous scene load: 0..0.9 while loading, 1 and done once active.
// With allowSceneActivation false the load holds at 0.9 until it is set true.
struct AsyncSceneLoad {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;  // not in the build list, or replaced by a later load request
};

}  // namespace platform
