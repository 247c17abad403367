#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/scene_object.h"
#include "platform/tween/oscillation.h"
#include "platform/tween/tween_node.h"

namespace platform {

// Which local value an oscillation moves; rotation offsets are Euler degrees.
enum class OffsetChannel : std::uint8_t { Position, Rotation, Scale };

// Plays offset waypoints (a shake or a punch) on top of the local value it finds at the start;
// at both ends it shows that start value exactly.
class OffsetTweener final : public TweenNode {
  public:
    OffsetTweener(SceneObject* object, OffsetChannel channel, OffsetWaypoints waypoints,
                  double duration);

  protected:
    void Startup() override;
    void Render(int loop, double position, bool rewinding) override;

  private:
    SceneObject* object_;
    OffsetChannel channel_;
    OffsetWaypoints waypoints_;
    glm::vec3 startVector_{0.0f};  // position or scale
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
