#pragma once

#include <array>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class SceneObject;

// Remembers the local transforms of an object and its parents, so a later look can tell in a few
// comparisons whether its world pose may have changed (moved, turned, scaled, re-parented).
class PoseWatch {
  public:
    [[nodiscard]] bool Changed(const SceneObject& object) const;
    void Remember(const SceneObject& object);
    // Makes the next look report a change.
    void Forget() noexcept { depth_ = 0; }

  private:
    struct Level {
        const SceneObject* object = nullptr;  // compared, never followed
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    // Deeper objects are always reported changed.
    static constexpr size_t kLevels = 4;

    uint8_t depth_ = 0;  // 0: nothing remembered
    std::array<Level, kLevels> levels_{};
};

}  // namespace platform
