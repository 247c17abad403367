#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class SpriteRenderer;
}

// A sprite that stands in for the hidden system cursor, just below and right of the pointer.
class MouseCustom final : public platform::Behaviour {
  public:
    platform::Ref<platform::SpriteRenderer> mouse;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
