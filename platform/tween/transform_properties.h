#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/scene_object.h"

namespace platform {

// Read/write views of one transform value, for ValueTweener. The object is only touched
// while the tween's target (the object) is alive.
struct WorldPositionProperty {
    SceneObject* object;
    [[nodiscard]] glm::vec3 Read() const { return object->position(); }
    void Write(const glm::vec3& v) const { object->setPosition(v); }
};

struct LocalPositionProperty {
    SceneObject* object;
    [[nodiscard]] glm::vec3 Read() const { return object->localPosition(); }
    void Write(const glm::vec3& v) const { object->setLocalPosition(v); }
};

struct LocalScaleProperty {
    SceneObject* object;
    [[nodiscard]] glm::vec3 Read() const { return object->localScale(); }
    void Write(const glm::vec3& v) const { object->setLocalScale(v); }
};

// One component (0 = x, 1 = y, 2 = z) of a vector property; the others are left as they are
// at each write, so tweens of different axes run side by side.
template <class Vector>
struct AxisProperty {
    Vector whole;
    int axis;
    [[nodiscard]] float Read() const { return whole.Read()[axis]; }
    void Write(float v) const {
        glm::vec3 value = whole.Read();
        value[axis] = v;
        whole.Write(value);
    }
};

}  // namespace platform
