#pragma once

#include "platform/scene/behaviour.h"

// The pre-load step before Tile Match: logging off, 60 frames per second, then "LoadScene".
class PreLoadScenManager : public platform::Behaviour {
  protected:
    void OnStart() override;
};
