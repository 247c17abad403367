#pragma once

#include "platform/scene/behaviour.h"

// Switches its own object off `timer` seconds (scaled) after each activation.
class AutoDeactivate final : public platform::Behaviour {
  public:
    float timer = 2.0f;

    void Deactivate();

  protected:
    void OnEnable() override;
};

// Switches its own object off 5 s (scaled) after its first frame, once per life of the object.
class DisableDelay final : public platform::Behaviour {
  public:
    static constexpr float kDelaySeconds = 5.0f;

    void delay();

  protected:
    void OnStart() override;
};
