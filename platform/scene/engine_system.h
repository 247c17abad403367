#pragma once

#include "platform/scene/system_order.h"

namespace platform {

// A part of the engine that joins the frame loop at fixed points (input, physics, tweens,
// drawing, audio). Systems are owned by the engine and run in ascending order(), listed in
// system_order.h.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    [[nodiscard]] virtual int order() const { return system_order::kDefault; }
    // Start of a frame, after the clock advanced: poll input here.
    virtual void BeginFrame() {}
    // One fixed physics step of dt scaled seconds, after the behaviours' physics-step hooks.
    virtual void PhysicsStep(float) {}
    // After routines and delayed calls: tweens advance here.
    virtual void Animate() {}
    // After the after-tick hooks and the deferred destroys: draw the frame.
    virtual void Draw() {}
    // After drawing and end-of-frame routines.
    virtual void EndFrame() {}
    // Before the objects of the active scene are destroyed by a scene load.
    virtual void SceneUnloading() {}
};

}  // namespace platform
