#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/scene_object.h"
#include "platform/tween/tween_node.h"

namespace platform {

// Moves an object at constant speed along straight segments from where it is at the start
// through world waypoints (offsets from the start when relative). With a look-ahead, the
// object faces the point that far ahead along the path (a fraction of its length), or behind
// on the way back of a yoyo. Overshooting eases run on along the first or last segment.
class PathTweener final : public TweenNode {
  public:
    PathTweener(SceneObject* object, std::vector<glm::vec3> waypoints, double duration,
                std::optional<float> lookAhead);

  protected:
    void Startup() override;
    void Render(int loop, double position, bool rewinding) override;

  private:
    // The point at fraction of the path's length.
    [[nodiscard]] glm::vec3 PointAt(float fraction) const;

    SceneObject* object_;
    std::vector<glm::vec3> points_;  // the start, then the waypoints
    std::vector<float> distances_;   // path length up to each point
    std::optional<float> lookAhead_;
};

}  // namespace platform
