#pragma once

#include <functional>

#include "platform/scene/scene_object.h"

namespace platform {

// A procedural animation of the animator's object, driven by normalised time (0..1 within one
// pass; the animator owns the seconds). Ready-made motions move the object by offsets they
// remove again, so they combine with each other and with whatever else moves the object.
class Motion {
  public:
    Motion() = default;
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;
    virtual ~Motion() = default;

    // Once when the motion starts, before its first Apply: note what the rest pose needs.
    virtual void Begin(SceneObject&) {}
    // Poses the object for normalisedTime.
    virtual void Apply(SceneObject& object, float normalisedTime) = 0;
    // When the motion stops (state left, trigger motion over, animator disabled): put the
    // object back to its rest pose.
    virtual void End(SceneObject&) {}
};

// A scene's own motion as a plain function; see FunctionMotion for its rest pose.
using MotionFunction = std::function<void(SceneObject& object, float normalisedTime)>;

}  // namespace platform
