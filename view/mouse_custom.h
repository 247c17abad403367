#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Engine;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

// A sprite that stands in for the hidden system cursor, just below and right of the pointer.
// The system cursor shows again when it goes.
class MouseCustom final : public platform::Behaviour {
  public:
    platform::Ref<platform::SpriteRenderer> mouse;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

// For a scene seen by an orthographic main camera, in windowed desktop play only (a mouse
// moves the pointer): an arrow drawn over everything, `height` world units tall, its tip at the
// pointer. Answers null when a finger plays.
platform::SceneObject* AddPointerSprite(platform::Engine& engine, float height);
