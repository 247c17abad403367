#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/scene_object.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween_node.h"

namespace platform {

// The world or local rotation of an object.
struct RotationProperty {
    SceneObject* object;
    bool world;
    [[nodiscard]] glm::quat Read() const {
        return world ? object->rotation() : object->localRotation();
    }
    void Write(const glm::quat& q) const {
        if (world) {
            object->setRotation(q);
        } else {
            object->setLocalRotation(q);
        }
    }
};

// Rotates to Euler angles (or a quaternion, by the shortest arc). Relative: the angles are
// added to the start angles. Incremental loops repeat the same turn from where the last ended.
class RotationTweener final : public TweenNode {
  public:
    RotationTweener(RotationProperty property, const glm::vec3& endDegrees, double duration,
                    RotateMode mode);
    RotationTweener(RotationProperty property, const glm::quat& end, double duration);

    void ApplyFrom(bool relative) override;

  protected:
    void Startup() override;
    void Render(int loop, double position, bool rewinding) override;

  private:
    // The turn from start_ to end_ as an angle about an axis, taking the short way round.
    void MeasureTurn();

    RotationProperty property_;
    RotateMode mode_;
    bool endIsQuaternion_;
    bool fromApplied_ = false;
    glm::vec3 startDegrees_{0.0f};  // Literal
    glm::vec3 endDegrees_{0.0f};    // Literal, and the given end in Shortest
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat end_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 turnAxis_{0.0f, 1.0f, 0.0f};
    float turnRadians_ = 0.0f;
};

// Turns an object by an angle about an axis, always relative to its rotation at the start:
// a world axis turns its world rotation, a local axis its own frame.
class AxisRotationTweener final : public TweenNode {
  public:
    AxisRotationTweener(SceneObject* object, bool worldAxis, const glm::vec3& axis, float degrees,
                        double duration);

    void ApplyFrom(bool relative) override;

  protected:
    void Startup() override;
    void Render(int loop, double position, bool rewinding) override;

  private:
    void Show(float degrees) const;

    SceneObject* object_;
    bool worldAxis_;
    glm::vec3 axis_;
    float fromDegrees_ = 0.0f;
    float toDegrees_;
    bool fromApplied_ = false;
    glm::quat base_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
