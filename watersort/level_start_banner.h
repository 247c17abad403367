#pragma once

#include "platform/scene/behaviour.h"

namespace watersort {

// The level's name and category shown for a moment as the level opens.
class LevelStartBanner final : public platform::Behaviour {
  public:
    float showSeconds = 1.4f;

  protected:
    void OnStart() override;
};

}  // namespace watersort
