#pragma once

#include "platform/scene/behaviour.h"

// The hub's mode buttons: each opens one game's first scene.
class SelectMode : public platform::Behaviour {
  public:
    // 1 Parking Jam, 2 Parking Order, 3 the loading scene before Tile Match, 4 Water Sort;
    // any other index does nothing.
    void Select_Mode(int index);
};
