#pragma once

#include "platform/scene/behaviour.h"

// On a level button: 0.25 s after the button is live, a click sets the level to play, saves and
// starts Parking Jam through the menu.
class LevelInformation : public platform::Behaviour {
  public:
    int levelNum = 1;

    void SetLevelToPlay();

  protected:
    void OnStart() override;
};
