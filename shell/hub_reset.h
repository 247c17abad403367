#pragma once

#include "platform/scene/behaviour.h"

// On the hub: a game left paused, muted or silenced does not carry that into the next one.
// Time scale 1, audio un-paused, master volume full.
class HubReset : public platform::Behaviour {
  protected:
    void OnEnable() override;
};
