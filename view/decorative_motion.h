#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/ui_event.h"

namespace platform {
class AnimatedView;
class UiImage;
}  // namespace platform

// Turns its object by speed x direction degrees about its own axes every frame (a fixed step
// per frame, as designed, not per second).
class Auto_Rotate final : public platform::Behaviour {
  public:
    float speed = 0.0f;
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

  protected:
    void OnUpdate() override;
};

// Base of the effects that start once their animated view has been shown; without a view they
// start before their first frame.
class ShownViewEffect : public platform::Behaviour {
  public:
    platform::Ref<platform::AnimatedView> view;

  protected:
    virtual void Play() = 0;
    void OnStart() override;
    void OnDestroy() override;
};

// Spins a glow steadily, 90 degrees per second about the view axis, once the view is shown.
class BackLightRotateEffect final : public ShownViewEffect {
  public:
    platform::Ref<platform::SceneObject> objBackLight;

  protected:
    void Play() override;
};

// Breathes and wiggles an icon forever once the view is shown.
class IconButtonEffect final : public ShownViewEffect {
  public:
    platform::Ref<platform::SceneObject> iconEffect;

  protected:
    void Play() override;
};

// Makes a notification badge jump now and then, at random moments.
class IconNotification final : public platform::Behaviour {
  public:
    platform::Ref<platform::UiImage> iconNotify;
    platform::SequenceHandle sequence;

    void ShowAnimation();

  protected:
    void OnCreate() override;
    void OnStart() override { ShowAnimation(); }
};
